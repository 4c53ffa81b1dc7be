#!/usr/bin/env python3
"""The test binary run with several tests at once gives the verdicts that ctest gives: each passes or fails as it
would alone, and one failure fails the run."""
import re
import subprocess
import sys

binary = sys.argv[1]


def run(*flags):
    done = subprocess.run([binary, *flags], capture_output=True, text=True, timeout=900)
    return done.returncode, done.stdout + done.stderr


def listed(pattern):
    code, output = run("--gtest_list_tests", f"--gtest_filter={pattern}")
    assert code == 0, output
    names, suite = [], ""
    for line in output.splitlines():
        if not line.startswith(" "):
            suite = line.strip()
        else:
            names.append(suite + line.split("#")[0].strip())
    return names


failures = []

# Models' tests share managers and a clock, and a journey plays the whole game: together in one process they
# would see what the one before left behind.
passing = "Tables.*:Services.*:PlayerModel.*:Launch.AFirstStartLeadsThroughConsentAndTheGuestQuestionToTheGame"
names = listed(passing)
code, output = run(f"--gtest_filter={passing}")
passed = re.findall(r"^\[       OK \] (\S+)", output, re.M)
if code != 0 or sorted(passed) != sorted(names) or len(names) < 10:
    failures.append(f"{len(names)} tests should all pass, exit {code}, passed {len(passed)}:\n{output}")

probe = "RunnerProbe.DISABLED_FailsOnPurpose"
code, output = run("--gtest_also_run_disabled_tests", f"--gtest_filter={probe}:Tables.*")
if code != 1 or not re.search(rf"^\[  FAILED  \] {re.escape(probe)}$", output, re.M):
    failures.append(f"The probe's failure should fail the run, exit {code}:\n{output}")
if "The probe fails here" not in output:
    failures.append(f"A failed test's own output should be shown:\n{output}")
if len(re.findall(r"^\[       OK \] Tables\.", output, re.M)) != len(listed("Tables.*")):
    failures.append(f"The others should still pass beside a failure:\n{output}")

print("\n\n".join(failures) or "The whole run gives each test's own verdict")
sys.exit(1 if failures else 0)
