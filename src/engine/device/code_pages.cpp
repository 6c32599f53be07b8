#include "engine/device/code_pages.h"

#include <cstdio>
#include <elf.h>
#include <fcntl.h>
#include <filesystem>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace holeshot {
namespace {

struct Search {
    std::string_view library;
    size_t released = 0;
};

/// Code that the loader relocated in place holds written pages, which a release would lose.
bool RelocatesItsCode(const dl_phdr_info& object) {
    for (int index = 0; index < object.dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[index];
        if (segment.p_type != PT_DYNAMIC) continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

int Release(dl_phdr_info* object, size_t, void* data) {
    auto& search = *static_cast<Search*>(data);
    if (!object->dlpi_name || !std::filesystem::path(object->dlpi_name).filename().native().starts_with(search.library))
        return 0;
    // The kernel's own page of code, which no file holds.
    if (std::string_view(object->dlpi_name).starts_with("linux-vdso")) return 0;
    if (RelocatesItsCode(*object)) return 0;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int index = 0; index < object->dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[index];
        // A writable segment holds the library's data, and its part made read-only after relocation too.
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        const uintptr_t start = (object->dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
        const uintptr_t end = (object->dlpi_addr + segment.p_vaddr + segment.p_filesz) & ~(page - 1);
        if (end <= start) continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) search.released += end - start;
    }
    return 0;
}

}  // namespace

size_t ReleaseLibraryCode(std::string_view library) {
    Search search{library};
    dl_iterate_phdr(Release, &search);
    return search.released;
}

size_t ResidentFileBytes() {
    // Pages in all, resident, and resident that are shared with a file; read without a stream, which costs more than
    // the kernel's work here.
    const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    char text[128];
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    if (length <= 0) return 0;
    text[length] = 0;
    size_t pages = 0, resident = 0, shared = 0;
    if (std::sscanf(text, "%zu %zu %zu", &pages, &resident, &shared) != 3) return 0;
    return shared * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace holeshot
