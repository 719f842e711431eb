#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstring>

// Appends to a QString through a raw pointer. Writing a template puts tens of
// thousands of small pieces into its element texts, and QString::append's
// detach and growth checks per piece cost more than the copying itself.
// The string is only valid again once the buffer is gone; exceptions leave it
// holding what was appended so far.
class TkvxTextBuffer
{
public:
    explicit TkvxTextBuffer(QString &target, qsizetype room = 256) : m_target(target), m_size(target.size())
    {
        reserve(m_size < room ? room : m_size);
    }
    ~TkvxTextBuffer() { m_target.truncate(m_size); }
    TkvxTextBuffer(const TkvxTextBuffer &) = delete;
    TkvxTextBuffer &operator=(const TkvxTextBuffer &) = delete;

    void append(char16_t c)
    {
        if (m_size == m_capacity)
            reserve(1);
        m_data[m_size++] = c;
    }
    void append(QStringView text)
    {
        const qsizetype n = text.size();
        if (m_capacity - m_size < n)
            reserve(n);
        char16_t *dst = m_data + m_size;
        const char16_t *src = text.utf16();
        // Most pieces are names and numbers of a few characters, copied
        // faster by hand than through a call to memcpy.
        if (n <= 24) {
            for (qsizetype i = 0; i < n; ++i)
                dst[i] = src[i];
        } else {
            std::memcpy(dst, src, size_t(n) * sizeof(char16_t));
        }
        m_size += n;
    }
    void append(const QString &text) { append(QStringView(text)); }
    void append(QLatin1StringView text)
    {
        const qsizetype n = text.size();
        if (m_capacity - m_size < n)
            reserve(n);
        const char *src = text.data();
        for (qsizetype i = 0; i < n; ++i)
            m_data[m_size + i] = char16_t(uchar(src[i]));
        m_size += n;
    }
    // A literal of plain ASCII, e.g. append("=\"").
    template <size_t N>
    void append(const char (&literal)[N])
    {
        append(QLatin1StringView(literal, qsizetype(N - 1)));
    }
    // Room for n more characters at the end, to be filled and then taken with
    // commit(); for formatting numbers in place.
    char16_t *tail(qsizetype n)
    {
        if (m_capacity - m_size < n)
            reserve(n);
        return m_data + m_size;
    }
    void commit(qsizetype n) { m_size += n; }

    qsizetype size() const { return m_size; }
    QStringView view() const { return QStringView(m_data, m_size); }

private:
    void reserve(qsizetype more)
    {
        qsizetype capacity = m_capacity * 2;
        if (capacity < m_size + more)
            capacity = m_size + more;
        m_target.resize(capacity);   // new characters are left uninitialised
        m_data = reinterpret_cast<char16_t *>(m_target.data());
        m_capacity = capacity;
    }

    QString &m_target;
    qsizetype m_size;
    qsizetype m_capacity = 0;
    char16_t *m_data = nullptr;
};
