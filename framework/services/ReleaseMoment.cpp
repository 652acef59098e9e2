/*
 * Checks a release moment given as separate fields and turns it into a date-time, with a fixed
 * fallback for parts that form no date.
 */
#include "framework/services/ReleaseMoment.h"

#include <cstdio>

namespace Quorvel::Standard {

using namespace Engine;

void ReleaseMoment::Describe(FieldList<ReleaseMoment>& f) {
    // The ranges check each field alone; 2021, 2, 30 passes them all and is caught only by
    // Problem.
    f.Field("year", &ReleaseMoment::year, 2020).Required().Range(1, 9999);
    f.Field("month", &ReleaseMoment::month, 1).Required().Range(1, 12);
    f.Field("day", &ReleaseMoment::day, 1).Required().Range(1, 31);
    f.Field("hour", &ReleaseMoment::hour, 0).Required().Range(0, 23);
}

DateTime ReleaseMoment::SafeDate() { return DateTime{2020, 1, 1}; }

std::string ReleaseMoment::Problem(const ReleaseMoment& moment) {
    if (DateTime::FromValidParts(moment.year, moment.month, moment.day, moment.hour)) return {};
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:00 is no date", moment.year, moment.month, moment.day,
                  moment.hour);
    return text;
}

DateTime ReleaseMoment::ToDateTime() const {
    // Invalid parts give 2020-01-01 here without any report.
    return DateTime::FromValidParts(year, month, day, hour).value_or(SafeDate());
}

}  // namespace Quorvel::Standard
