#!/usr/bin/env bash
# Installs what is missing, runs the tests that involve the background thread under
# ThreadSanitizer, then builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, once in the C locale and once in a German one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zandrel_install_deps

export QT_QPA_PLATFORM=offscreen
# ZANDREL_JOBS limits the build and test jobs on a shared machine.
jobs=${ZANDREL_JOBS:-$(nproc)}

configure() {
  local dir=$1 sanitizers=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DZANDREL_SANITIZE="$sanitizers" \
    -DZANDREL_WERROR=ON "$@"
}

# The settings save, the event store's save flags and the text store are used from the
# background thread too, which also ends the save-wait box; the main view starts and joins that
# thread, and the shell's background save and exit hand work to it. A large calendar file is
# formatted on several threads. This build compiles only the test files that hold these cases.
echo "== Thread tests (ThreadSanitizer)"
configure build/tsan thread -DZANDREL_BUILD_BENCH=OFF -DZANDREL_THREAD_TESTS_ONLY=ON
thread_programs=(test_settings test_store test_foundation test_views test_dialogs test_app test_fileformats test_event)
# Qt and GLib are not built with ThreadSanitizer, which cannot see their locks: only the tests that
# meet the program's own threads run here, and the suppressions file ignores what those libraries
# do inside the runtime. Of the dialog tests only the save-wait box meets the background thread; of
# the view tests those that build the main view (tests/CMakeLists.txt). A main view or main window
# shown on the screen is painted with Qt's raster worker threads as well: the view tests that show
# one (or the print preview) run in the main run only. The main window's tests of the start and
# the end of a run show it too, but run here: only there does the real thread save and the exit
# hand it the last save.
shown_view_tests='FwViewTest.AnUpdateAskedForInsideAPaintOnlySchedulesOne:PrintJobTest.*Preview*:PrintJobTest.EveryRoadLeavesTheHintOptionsAsTheyWere:PrintJobTest.TheViewBehindThePrinterDialogShowsWhatItShowedBefore:ViewRoadsTest.ADoubleClickedEventTakesTypedTextIntoItsSubject'
# Of the file formats: the large calendar's formatting and line-splitting threads, the large iCal
# file's reading in stretches and in parts, and the export that runs while the background save
# writes the calendar file. Of the events: new UIDs made on several threads at once.
declare -A thread_filters=([test_dialogs]='SaveWaitBox*:MsgBoxDialogs.SaveWaitBox*'
                           [test_views]="-$shown_view_tests"
                           [test_app]='-MainFrameTest.*'
                           [test_fileformats]='JsonFileTest.ALargeCalendar*:ExportDuringSave*:CalendarFileLinesTest.*:IcalLargeFileTest.*:IcalStretchRead.*'
                           [test_event]='UidStrTest.BlocksOnSeveralThreads*')
cmake --build build/tsan --parallel "$jobs" --target "${thread_programs[@]}"
for program in "${thread_programs[@]}"; do
  TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan-system-libraries.supp" "build/tsan/tests/$program" --gtest_brief=1 --gtest_filter="${thread_filters[$program]:-*}"
done

configure build/asan address,undefined
cmake --build build/asan --parallel "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== Tests (C locale)"
LANG=C.UTF-8 LC_ALL=C.UTF-8 ctest --test-dir build/asan --output-on-failure --parallel "$jobs"
echo "== Tests (de_DE.UTF-8)"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --test-dir build/asan --output-on-failure --parallel "$jobs"
