#pragma once

/// Start-up measurement for bench/startup/measure-startup. Inert unless the environment variable
/// PIGMENTRA_STARTUP_PROBE is "1".
namespace StartupProbe {

/// Call first thing in main(): notes the start time.
void Begin();

/// True when the probe was asked for.
bool Enabled();

/// When enabled, prints "startup-mark <what> <ms>" on standard error: the time since Begin, in
/// milliseconds with one decimal, so a slow step of the start-up shows where it is.
void Mark(const char* what);

/// Call when the main window has been shown for the first time. When enabled, prints once
/// "startup-ms <n> rss-kb <n> shown-unix-ms <n>" on standard output (time since Begin, resident memory
/// from /proc/self/status, wall clock of the moment) and asks the application to quit once its event
/// loop runs.
void WindowShown();

/// Resident memory of this process in KiB, or -1 where /proc/self/status is not available.
long ResidentKilobytes();

} // namespace StartupProbe
