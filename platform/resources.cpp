#include "platform/resources.h"

#include <zlib.h>

#include <map>
#include <mutex>

#include "platform/exceptions.h"

namespace plat {

static const PackedResource* FindPacked(const std::string& name) {
    for (unsigned i = 0; i < kPackedResourceCount; ++i)
        if (name == kPackedResources[i].name) return &kPackedResources[i];
    return nullptr;
}

bool HasResource(const std::string& name) { return FindPacked(name) != nullptr; }

const std::string& LoadResource(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::string> inflated;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = inflated.find(name);
    if (it != inflated.end()) return it->second;
    const PackedResource* r = FindPacked(name);
    if (!r) throw DescriptionError("no resource '" + name + "'");
    std::string data(r->size, '\0');
    uLongf size = r->size;
    if (uncompress(reinterpret_cast<Bytef*>(data.data()), &size, r->data, r->packedSize) != Z_OK || size != r->size)
        throw DescriptionError("resource '" + name + "' is damaged");
    return inflated.emplace(name, std::move(data)).first->second;
}

std::vector<std::string> ResourceNames() {
    std::vector<std::string> names;
    for (unsigned i = 0; i < kPackedResourceCount; ++i) names.push_back(kPackedResources[i].name);
    return names;
}

}  // namespace plat
