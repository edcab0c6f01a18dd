#pragma once
// Sizes of an image frame and of the page it becomes.

namespace nurvela {

struct PikselBoyutu {
    int en = 0, boy = 0;
    bool operator==(const PikselBoyutu&) const = default;
};

struct SayfaBoyutu {
    double en = 0, boy = 0; // points
    bool operator==(const SayfaBoyutu&) const = default;
};

} // namespace nurvela
