/*
 * Queues byte buffers and cuts pieces of a wanted length from the front, across the joins between
 * them. Both ways of adding end in `AddBufferNoCopy`, and reading checks the total before it takes
 * a byte.
 */
#include "foundation/tools/BufferControl.h"

#include <algorithm>

namespace vantrel {

void BufferControl::AddBuffer(std::span<const std::uint8_t> buffer, int bufferLength) {
    const int size = static_cast<int>(buffer.size());
    // Other negative lengths clamp to 0, and then nothing is queued.
    const int length = bufferLength == -1 ? size : std::clamp(bufferLength, 0, size);
    AddBufferNoCopy(Bytes(buffer.begin(), buffer.begin() + length));
}

void BufferControl::AddBufferNoCopy(Bytes&& buffer) {
    // Skipping empty buffers means that each queued one has unread bytes.
    if (!buffer.empty()) _buffers.push_back({std::move(buffer)});
}

bool BufferControl::IsHaveBuffer(int length) const {
    return length > 0 && GetAllBufferLength() >= length;
}

int BufferControl::GetAllBufferLength() const {
    int length = 0;
    for (const BufferInfo& info : _buffers) length += info.readLength();
    return length;
}

std::optional<BufferControl::Bytes> BufferControl::GetBuffer(int length) {
    if (!IsHaveBuffer(length)) return std::nullopt;
    Bytes bytes;
    bytes.reserve(length);
    // With buffers of 3 and 5 bytes, a length of 4 takes 3, drops the first, then takes 1 and
    // leaves 4 unread.
    for (int needed = length; needed > 0;) {
        BufferInfo& front = _buffers.front();
        const int taken = std::min(needed, front.readLength());
        const auto start = front.buffer.begin() + front.offset;
        bytes.insert(bytes.end(), start, start + taken);
        front.offset += taken;
        needed -= taken;
        if (front.readLength() == 0) _buffers.pop_front();
    }
    return bytes;
}

}  // namespace vantrel
