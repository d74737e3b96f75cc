/*
 * Encodes the picture through a shared library that is loaded only when a picture is wanted.
 * EncodeCliPicture gets the entry point from PictureEntry, which searches the folders of
 * LibraryPlaces and keeps the pointer once found, and calls it with a job made from the request.
 * Problems come back as text, empty when none was reported.
 */
#include "cli/CliPicture.h"

#include "cli/PicturePlugin.h"
#include "plan/OptimiserName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include <dlfcn.h>

namespace {

// Where the picture library may be: beside the program (in the build folder), then where an
// installation puts it, relative to the program's folder.
std::vector<std::filesystem::path> LibraryPlaces() {
    std::error_code error;
    // On Linux this link names the running program, so the search does not depend on the current
    // folder unless the link cannot be read.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
    return {folder / PictureLibraryFile, folder / VARANEL_PICTURE_LIBRARY_FROM_BINDIR / PictureLibraryFile};
}

// The entry point of the picture library, loaded on the first call; answers null with the problem.
TEncodePicture* PictureEntry(std::string& problem) {
    // Only success is remembered; after a failure the next call searches again. The library stays
    // open because this pointer leads into it.
    static TEncodePicture* entry = nullptr;
    if (entry != nullptr) {
        return entry;
    }
    for (const std::filesystem::path& place : LibraryPlaces()) {
        if (!std::filesystem::exists(place)) {
            continue;
        }
        // The first place that has the file decides: a failed load or a missing symbol ends the
        // search without trying the next place.
        void* library = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            problem = std::string("cannot load the picture library: ") + ::dlerror();
            return nullptr;
        }
        entry = reinterpret_cast<TEncodePicture*>(::dlsym(library, PictureEntryName));
        if (entry == nullptr) {
            problem = place.string() + " is not the picture library of this program";
        }
        return entry;
    }
    problem =
        std::string("the picture library ") + PictureLibraryFile + " is not installed beside the program";
    return nullptr;
}

bool IsSvg(const std::string& fileName) {
    std::string suffix = std::filesystem::path(fileName).extension().string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return suffix == ".svg";
}

} // namespace

std::string EncodeCliPicture(const TSurveyViews& views, const TCliRequest& request, std::string& bytes) {
    std::string problem;
    TEncodePicture* encode = PictureEntry(problem);
    if (encode == nullptr) {
        return problem;
    }
    // The request must name a picture file, since it is dereferenced here. The job points to the
    // views, which must live through the call. An empty optimiser name stands for a run without
    // optimisation.
    const TPictureJob job{&views,
                          request.Borehole,
                          request.PictureColour,
                          request.KLimit,
                          IsSvg(*request.PictureFile),
                          request.Optimise ? std::string(OptimiserName(request.Optimiser)) : std::string()};
    encode(job, bytes, problem);
    return problem;
}
