#pragma once

#include <QTemporaryDir>

// Each test program keeps its settings and data to itself, never in the
// user's: made before the application object, kept to the program's end.
class TkvxTestHome
{
public:
    TkvxTestHome()
    {
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
    }

private:
    QTemporaryDir m_dir;
};
