#pragma once

#include <QString>

class TkvxComponent;
class TkvxDataSet;

// The link of a report, page, data band or view to the data set it is
// printed for: by object while that data set exists, by name always.
class TkvxDataSetLink
{
public:
    explicit TkvxDataSetLink(TkvxComponent *holder) : m_holder(holder) {}
    ~TkvxDataSetLink();
    TkvxDataSetLink(const TkvxDataSetLink &) = delete;
    TkvxDataSetLink &operator=(const TkvxDataSetLink &) = delete;

    TkvxDataSet *DataSet() const { return m_dataSet; }
    // Takes the data set's user name; none clears the name too.
    void SetDataSet(TkvxDataSet *dataSet);
    // The data set's user name while one is linked, else the stored name.
    QString DataSetName() const;
    // Stores the name and links the data set of that name, if the report has
    // one. While the holder is being read the link waits for Resolve: the
    // data set may come later in the file, and looking it up for every
    // object read would walk the report each time.
    void SetDataSetName(const QString &name);
    // Links the data set of the stored name, if none is linked yet.
    void Resolve();
    // For the holder's removal notification: a destroyed data set is
    // forgotten, its name stays.
    void Forget(const TkvxComponent *gone);

private:
    void unlink();

    TkvxComponent *m_holder;
    TkvxDataSet *m_dataSet = nullptr;
    QString m_name;
};
