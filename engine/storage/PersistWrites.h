#pragma once

namespace engine {

// Called after each durable write (a store entry, an analytics batch): a
// write that returned must survive the program. On the desktop it is on the
// disk already; in a browser the files live in memory and the page copies
// them to its IndexedDB, so a closed tab loses nothing a player earned.
void PersistWrites();

} // namespace engine
