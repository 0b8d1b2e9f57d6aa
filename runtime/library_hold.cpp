/*
 * In sanitizer builds, collects the name of every loaded library with dl_iterate_phdr and reopens
 * each with RTLD_NOLOAD | RTLD_NODELETE so it is not unloaded. Other builds get an empty function.
 */
#include "runtime/library_hold.h"

#if defined(CORVANEL_SANITIZE)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

void holdLibrariesUntilExit() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            // Entries without a name are skipped, and returning 0 lets the walk go on to the next
            // library.
            if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(found)->push_back(library->dlpi_name);
            return 0;
        },
        &names);
    // Only already loaded libraries are touched; the handles are kept on purpose.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void holdLibrariesUntilExit() {}
#endif
