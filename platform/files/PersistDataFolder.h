#pragma once
// Makes what was written to the data folder outlast the program; the store
// calls it after every write it commits. On the desktop a write is on disk by
// the time it returns, so there is nothing left to do. In the browser the data
// folder is a copy in memory of what IndexedDB keeps (BrowserDataFolder):
// this starts copying it back, without waiting; while a copy runs, writes made
// meanwhile are copied by one more once it ends. A failed copy is written to
// the console as an error.

namespace Engine {

void PersistDataFolder();

}  // namespace Engine
