/*
 * Describes how one location's workplaces are shown: pictures, a skin count and text keys for the
 * statistics dialog, in pairs of title and income for each kind of workplace. It is plain data
 * apart from the random choice of a worker's name.
 */
#pragma once

#include "engine/render/Picture.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <vector>

namespace Vorsa {

/// The faces and text keys by which a location presents its workplaces.
struct WorkplacesViewSetup {
    // All described members are listed, even `RobberySkinsCount`, which has a default. The entries
    // are plain strings that the compiler does not compare with the members, so a renamed field
    // must be changed here too.
    static constexpr std::array Required{"RobberFace",
                                         "RobberGoldFace",
                                         "RobberySkinsCount",
                                         "RobberyName",
                                         "StatsDialogRobberiesTitle",
                                         "StatsDialogRobberiesIncome",
                                         "StatsDialogCollectingTitle",
                                         "StatsDialogCollectingIncome",
                                         "StatsDialogDeliveringTitle",
                                         "StatsDialogDeliveringIncome",
                                         "StatsDialogNumberFormat",
                                         "_workerNameKeys"};

    // The result is a reference, so copy the key if it must outlive this setup.
    const std::string& RandomWorkerNameKey() const;

    Picture RobberFace;
    Picture RobberGoldFace;
    int RobberySkinsCount = 1;
    std::string RobberyName;
    std::string StatsDialogRobberiesTitle;
    std::string StatsDialogRobberiesIncome;
    std::string StatsDialogCollectingTitle;
    std::string StatsDialogCollectingIncome;
    std::string StatsDialogDeliveringTitle;
    std::string StatsDialogDeliveringIncome;
    std::string StatsDialogNumberFormat; ///< Takes the floor's number.
    // The pool that `RandomWorkerNameKey` draws from.
    std::vector<std::string> _workerNameKeys;
};
BOOST_DESCRIBE_STRUCT(WorkplacesViewSetup, (),
                      (RobberFace, RobberGoldFace, RobberySkinsCount, RobberyName, StatsDialogRobberiesTitle,
                       StatsDialogRobberiesIncome, StatsDialogCollectingTitle, StatsDialogCollectingIncome,
                       StatsDialogDeliveringTitle, StatsDialogDeliveringIncome, StatsDialogNumberFormat,
                       _workerNameKeys))

} // namespace Vorsa
