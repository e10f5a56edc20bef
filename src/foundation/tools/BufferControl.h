// A queue of bytes that go in as buffers and come out in pieces of any length.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace vantrel {

class BufferControl {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct BufferInfo {
        int bufferLength() const { return static_cast<int>(buffer.size()); }
        int readLength() const { return bufferLength() - offset; }

        Bytes buffer;
        int offset = 0;  ///< Bytes already read.
    };

    /// Copies the first `bufferLength` bytes, or all of them for -1 or a length beyond the end.
    void AddBuffer(std::span<const std::uint8_t> buffer, int bufferLength = -1);
    void AddBufferNoCopy(Bytes&& buffer);

    /// False for a length of 0 or less.
    bool IsHaveBuffer(int length) const;
    int GetAllBufferLength() const;
    /// Takes bytes from the front; nothing, and takes none, unless `IsHaveBuffer(length)`.
    std::optional<Bytes> GetBuffer(int length);

    void Reset() { _buffers.clear(); }

private:
    std::deque<BufferInfo> _buffers;
};

}  // namespace vantrel
