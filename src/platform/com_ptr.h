#pragma once

#include <utility>

#include "platform/windows.h"

namespace vms {

// Owns one reference to a COM object.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference that the caller holds.
    explicit ComPtr(Interface* object) : object_(object) {}
    ComPtr(const ComPtr& other) : object_(other.object_) {
        if (object_) object_->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : object_(other.Release()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // For an out parameter: drops the present reference and answers where the new one goes.
    Interface** Put() {
        Reset();
        return &object_;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // Hands the reference to the caller.
    [[nodiscard]] Interface* Release() { return std::exchange(object_, nullptr); }

    void Reset() {
        if (Interface* old = Release()) old->Release();
    }

private:
    Interface* object_ = nullptr;
};

}  // namespace vms
