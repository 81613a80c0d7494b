#pragma once
// Work the first screen would do on the main thread, started beside the
// cabinet's set-up instead: fontconfig's configuration, Qt's list of fonts
// and of image formats. Each is thread-safe and done once per process; the
// QML load later finds it done (or waits on its lock, never doing it twice).
namespace StartupWarmUp {
// Call once the application object exists.
void start();
// Call before the application object goes.
void finish();
} // namespace StartupWarmUp
