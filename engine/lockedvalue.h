#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <utility>

// A value written on the engine's threads and read on the GUI thread: every read is a copy and every
// write a replacement, each under the value's own lock, so a reader never sees a half-written value.
template <typename T> class LockedValue
{
public:
    LockedValue() = default;
    LockedValue(const LockedValue &) = delete;
    LockedValue &operator=(const LockedValue &) = delete;

    T get() const
    {
        QMutexLocker locker(&m_mutex);
        return m_value;
    }
    operator T() const { return get(); }

    void set(T value)
    {
        QMutexLocker locker(&m_mutex);
        std::swap(m_value, value);
        locker.unlock(); // the old value is freed outside the lock
    }
    LockedValue &operator=(const T &value)
    {
        set(value);
        return *this;
    }

    // Stores the value and answers whether it differed from the one before.
    bool exchange(T value)
    {
        QMutexLocker locker(&m_mutex);
        if (m_value == value)
            return false;
        std::swap(m_value, value);
        return true;
    }

private:
    mutable QMutex m_mutex;
    T m_value{};
};
