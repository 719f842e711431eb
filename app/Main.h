#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class TkvxDesigner;
class TkvxDesignerForm;
class TkvxReport;

// The program's one window: the menu, the status bar and the designer
// settings; the designer itself opens inside it when it is first shown.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The menu item with the given name: a command, a separator or the
    // action of a submenu header; null for an unknown name.
    QAction *MenuItem(const QString &name) const;
    // The submenu opened by the header item with the given name, or null.
    QMenu *SubMenu(const QString &name) const;

    // The usage message for the given customer-service number.
    static QString UsageMessage(const QString &servicePhone);
    // The customer-service number of this installation, read from the INI
    // file beside the program (section "Service", key "Phone").
    static QString ServicePhone(const QString &iniFile = DeploymentIniFile());
    static QString DeploymentIniFile();

    QMenuBar *mnuMain = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    // The report being edited and the designer settings, owned for the whole run.
    std::unique_ptr<TkvxReport> kvxReport;
    TkvxDesigner *kvxDesigner = nullptr;

    // The designer open inside the window, once it has been shown.
    TkvxDesignerForm *Designer() const;

public Q_SLOTS:
    void ExitMIClick();
    void N2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void bindDesignerCommands(TkvxDesignerForm *designer);
    void createMenu();
    void createReport();
    void createDesignerSettings();

    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_subMenus;
};
