/*
 * Keeps one stored number per pointer, 1 once it has done its job; the key ends in the
 * enumerator's name, so renaming an enumerator loses its mark.
 */
#include "story/pointers/PointerTools.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"

namespace Vorsa::PointerTools {

namespace {
std::string KeyOf(INDEPENDENT_POINTER_ID id) { return "PointerTools.IndependentPointerDataKey" + EnumName(id); }
} // namespace

bool IsIndependentPointerShown(INDEPENDENT_POINTER_ID id) { return Context::DataHelper().GetLong(KeyOf(id)) == 1; }

void SetIndependentPointerShown(INDEPENDENT_POINTER_ID id) { Context::DataHelper().SetLong(KeyOf(id), 1); }

} // namespace Vorsa::PointerTools
