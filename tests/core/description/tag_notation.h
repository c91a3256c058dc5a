#pragma once

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/description/description_file.h"
#include "tools/compiler/tagged_image.h"

namespace vms::test {

// A file from its tags, spelt without the reader's own map: "260{" opens a section, "}" ends one, "1=1017" is a value.
inline Bytes ImageOfTags(const std::string& notation) {
    TaggedImage image;
    std::istringstream words(notation);
    for (std::string word; words >> word;) {
        if (word == "}") {
            image.End();
        } else if (const size_t equals = word.find('='); equals != std::string::npos) {
            image.Value(std::stoi(word), word.substr(equals + 1));
        } else {
            image.Tag(std::stoi(word));
        }
    }
    return image.Finish({.headerWord = 44});
}

// The description of a file with that content in its root section.
inline DeviceDescription DescriptionOfTags(const std::string& content) {
    const std::unique_ptr<DeviceDescription> description =
        ParseDeviceDescription(ImageOfTags("257{ " + content + " }"));
    if (!description) throw std::runtime_error("the description is refused");
    return *description;
}

inline DeviceFeatures FeaturesOfTags(const std::string& content) {
    return DescriptionOfTags("285{ " + content + " }").features;
}

}  // namespace vms::test
