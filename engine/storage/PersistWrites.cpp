#include "engine/storage/PersistWrites.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// The page's copying (web/pre.js) runs one copy at a time and queues one more
// for writes made meanwhile; a page without it keeps files for the visit only.
EM_JS(void, persistPageFiles, (), {
    if (Module.persistFiles) {
        Module.persistFiles();
    }
});
} // namespace
#endif

namespace engine {

void PersistWrites()
{
#ifdef __EMSCRIPTEN__
    persistPageFiles();
#endif
}

} // namespace engine
