/*
 * Loads the three built-in XML string tables from the Qt resources into the shared table. A number
 * outside 1 to 3, or a resource that cannot be opened, adds nothing.
 */
#include "resources/kvxRes.h"

#include <QFile>

void kvxAddBuiltinStringTable(int table)
{
    static const char *const files[] = {"kvxGeneral", "kvxProperties", "kvxDesigner"};
    if (table < 1 || table > 3)
        return;
    QFile file(QStringLiteral(":/kvx/strings/%1.xml").arg(QLatin1String(files[table - 1])));
    if (file.open(QIODevice::ReadOnly))
        kvxResources().AddXML(file.readAll());
}

void kvxLoadBuiltinStrings()
{
    for (int table = 1; table <= 3; ++table)
        kvxAddBuiltinStringTable(table);
}
