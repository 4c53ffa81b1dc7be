// A test that fails on purpose, run only by the test of the test binary's own runner (whole_run_test.py), which
// checks that a failure in one test's process fails the run that holds it.
#include <gtest/gtest.h>

namespace orbit {
namespace {

TEST(RunnerProbe, DISABLED_FailsOnPurpose) { ADD_FAILURE() << "The probe fails here"; }

}  // namespace
}  // namespace orbit
