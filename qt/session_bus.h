#pragma once
// The desktop's session bus, which the toolkit's accessibility bridge asks
// for as soon as the window has buttons.

namespace tarvel {

// Where the environment names no session bus and none listens at its
// standard place ($XDG_RUNTIME_DIR/bus), libdbus would start one of its own
// (autolaunch through dbus-launch): a daemon that outlives the program and
// files in HOME. Nothing could listen to the bridge on such a bus, so this
// tells libdbus that there is no bus instead. A desktop session, which names
// or places its bus, is left as it is. Call before the toolkit starts.
void KeepSessionBusFromAutolaunching();

} // namespace tarvel
