/*
 * Appends the node to labels that occur more than once.
 */
#include "Labels.h"

#include <algorithm>

namespace platform::videocap {

void TellLabelsApart(std::vector<Camera>& cameras) {
    // Marked before any label changes: renaming the first of two equal labels at once would leave
    // the second looking unique.
    std::vector<bool> shared(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        shared[i] = std::count_if(cameras.begin(), cameras.end(), [&](const Camera& other) {
                        return other.label == cameras[i].label;
                    }) > 1;
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (shared[i]) {
            cameras[i].label += " (" + cameras[i].node + ")";
        }
    }
}

}  // namespace platform::videocap
