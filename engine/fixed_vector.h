#pragma once
// A vector whose elements live inside it, up to a capacity fixed at compile
// time: results of a known largest size are built without the heap, which in
// WebAssembly is slow. Elements past size() stay unwritten, so building one
// costs only what is put in. Elements need no destructor.

#include <cassert>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace tarvel {

template <class T, std::size_t Capacity>
class FixedVector {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    FixedVector() {}
    FixedVector(const FixedVector& other) { CopyFrom(other); }
    FixedVector& operator=(const FixedVector& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }

    static constexpr size_type capacity() { return Capacity; }
    size_type size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T* data() { return storage_.items; }
    const T* data() const { return storage_.items; }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }

    T& operator[](size_type i) { return storage_.items[i]; }
    const T& operator[](size_type i) const { return storage_.items[i]; }
    T& front() { return storage_.items[0]; }
    const T& front() const { return storage_.items[0]; }
    T& back() { return storage_.items[size_ - 1]; }
    const T& back() const { return storage_.items[size_ - 1]; }

    void push_back(const T& item)
    {
        assert(size_ < Capacity);
        new (&storage_.items[size_++]) T(item);
    }
    // A new last element, T{args...}; without arguments default-initialised
    // (T{} would clear the whole of it first, elements past size() too).
    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        assert(size_ < Capacity);
        T* const slot = &storage_.items[size_++];
        if constexpr (sizeof...(Args) == 0)
            return *new (slot) T;
        else
            return *new (slot) T{std::forward<Args>(args)...};
    }
    void clear() { size_ = 0; }

private:
    void CopyFrom(const FixedVector& other)
    {
        size_ = other.size_;
        for (size_type i = 0; i < size_; ++i)
            new (&storage_.items[i]) T(other.storage_.items[i]);
    }

    // A union leaves the elements unconstructed until they are written.
    union Storage {
        Storage() {}
        T items[Capacity];
    } storage_;
    size_type size_ = 0;
};

} // namespace tarvel
