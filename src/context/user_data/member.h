#pragma once

#include <memory>

namespace vms {

/// Owns an object whose class is only declared here. Whoever creates the object knows how to delete it.
template <typename T>
class Member {
public:
    Member& operator=(std::unique_ptr<T> object) {
        object_ = {object.release(), [](T* owned) { std::default_delete<T>()(owned); }};
        return *this;
    }

    T* Get() const { return object_.get(); }
    void Reset() { object_.reset(); }

private:
    std::unique_ptr<T, void (*)(T*)> object_{nullptr, nullptr};
};

}  // namespace vms
