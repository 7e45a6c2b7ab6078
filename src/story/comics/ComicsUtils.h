#pragma once

#include "story/comics/ComicsType.h"

/// The three saved flags of each strip.
namespace Vorsa::ComicsUtils {

/// Whether the strip was watched to its end. The first time it is set, analytics hear of it.
bool IsComicsShown(ComicsType type);
void SetComicsShown(ComicsType type, bool shown);

/// Whether the strip was ever put on screen.
bool IsComicsStartShow(ComicsType type);
void SetComicsStartShow(ComicsType type, bool shown);

/// Whether the prize that follows the strip was paid.
bool IsRewardReceived(ComicsType type);
void SetComicsRewardReceived(ComicsType type, bool status);

} // namespace Vorsa::ComicsUtils
