#pragma once

#include "format/kvxXML.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cctype>
#include <string>

namespace kvxtest {

inline const QByteArray kXmlHeader = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)");

// A compact picture of a tree: Name[Text](children), "~" marks an element
// that is lazy but out of memory.
inline QString dumpItem(const TkvxXMLItem *item)
{
    QString out = item->Name;
    if (!item->Text.isEmpty())
        out += u'[' + item->Text + u']';
    if (item->Unloadable && !item->Loaded)
        out += u'~';
    if (item->Count() > 0) {
        out += u'(';
        for (int i = 0; i < item->Count(); ++i) {
            if (i > 0)
                out += u',';
            out += dumpItem(item->Items(i));
        }
        out += u')';
    }
    return out;
}

// Test names from table labels, for readable output of table-driven tests.
template <typename Info>
std::string caseName(const Info &info)
{
    std::string name = info.param.label;
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

inline void loadBytes(TkvxXMLDocument &doc, const QByteArray &bytes, bool partial = false)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    doc.LoadFromStream(&buffer, partial);
}

inline QByteArray saveBytes(TkvxXMLDocument &doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    doc.SaveToStream(&buffer);
    return buffer.data();
}

} // namespace kvxtest
