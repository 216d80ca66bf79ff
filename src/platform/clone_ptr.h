// TClonePtr: an owning pointer that behaves like the value it points to: copies are deep, and so are comparisons.
#pragma once

#include <memory>

// A polymorphic T offers `Clone` and `Equals`; any other T is copied and compared directly.
template <class T>
class TClonePtr {
public:
    TClonePtr() = default;
    TClonePtr(std::nullptr_t) {}
    template <std::derived_from<T> Derived>
    TClonePtr(std::unique_ptr<Derived> object) : m_Object(std::move(object)) {}
    template <std::derived_from<T> Derived>
    TClonePtr(Derived value) : m_Object(std::make_unique<Derived>(std::move(value))) {}

    TClonePtr(const TClonePtr& other) : m_Object(other ? Copy(*other) : nullptr) {}
    TClonePtr(TClonePtr&&) noexcept = default;
    TClonePtr& operator=(const TClonePtr& other) { return *this = TClonePtr(other); }
    TClonePtr& operator=(TClonePtr&&) noexcept = default;
    ~TClonePtr() = default;

    explicit operator bool() const { return m_Object != nullptr; }
    T* Get() { return m_Object.get(); }
    const T* Get() const { return m_Object.get(); }
    T& operator*() { return *m_Object; }
    const T& operator*() const { return *m_Object; }
    T* operator->() { return Get(); }
    const T* operator->() const { return Get(); }

    bool operator==(const TClonePtr& other) const {
        if (!m_Object || !other.m_Object)
            return m_Object == other.m_Object;
        if constexpr (std::is_polymorphic_v<T>)
            return m_Object->Equals(*other);
        else
            return *m_Object == *other;
    }

private:
    static std::unique_ptr<T> Copy(const T& object) {
        if constexpr (std::is_polymorphic_v<T>)
            return object.Clone();
        else
            return std::make_unique<T>(object);
    }

    std::unique_ptr<T> m_Object;
};
