/*
 * Runs a block of checks under GoogleTest's intercepting reporter and hands back its failures as
 * plain values, so that a test can assert on their number, severity and text.
 */
#pragma once

// The failures a block of checks reports, caught instead of failing the test.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vorkan::test {

struct Fallimento {
    bool fatale;
    std::string messaggio;
};

inline std::vector<Fallimento> Fallimenti(const std::function<void()> &controlli)
{
    ::testing::TestPartResultArray risultati;
    {
        // The interception covers the current thread and ends with this scope, so the caller's own
        // checks are reported normally again.
        const ::testing::ScopedFakeTestPartResultReporter intercetta(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &risultati);
        controlli();
    }
    std::vector<Fallimento> fallimenti;
    for (int i = 0; i < risultati.size(); ++i) {
        const ::testing::TestPartResult &r = risultati.GetTestPartResult(i);
        if (r.failed())
            fallimenti.push_back({r.fatally_failed(), r.message()});
    }
    return fallimenti;
}

} // namespace vorkan::test
