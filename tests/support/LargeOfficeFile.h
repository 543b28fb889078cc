#pragma once

// A large office's file for the benchmarks: 100,000 applications of every
// form type and 200,000 family members spread over them at random, with
// surnames of a few common syllables, or a multiple of it. The same seed
// gives the same file.

#include <QString>

namespace testing {

inline constexpr int kLargeOfficeApplications = 100000;
inline constexpr int kLargeOfficeMembers = 200000;

// Fills a fresh database made from the schema with `times` the counts above
// (ids 1 up to them) and analyses it; false when a statement fails.
bool fillLikeALargeOffice(const QString &path, int times = 1);

} // namespace testing
