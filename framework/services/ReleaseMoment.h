#pragma once
// The title's release moment as content gives it: year, month, day and hour,
// each required, and together a real date ("release": {"year": 2026,
// "month": 6, "day": 15, "hour": 9}). Its defaults are SafeDate().

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Fields.h"

namespace Quorvel::Standard {

struct ReleaseMoment {
    int year = 2020;
    int month = 1;  ///< 1-12
    int day = 1;    ///< 1 to the length of the month
    int hour = 0;   ///< 0-23

    static void Describe(Engine::FieldList<ReleaseMoment>& f);

    /// The fixed date that stands in when no valid release moment is known:
    /// 1 January 2020, 00:00, well before any start of the title.
    [[nodiscard]] static Engine::DateTime SafeDate();

    /// "2026-02-31 09:00 is no date" when the parts name no date, else an empty text.
    [[nodiscard]] static std::string Problem(const ReleaseMoment& moment);

    /// The moment at minute 0, second 0; SafeDate() when the parts are no date.
    [[nodiscard]] Engine::DateTime ToDateTime() const;
};

}  // namespace Quorvel::Standard
