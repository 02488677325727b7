/*
 * Lets chart code run without the real main window: the tables, start-up flag and status text are
 * public members that a test sets or reads directly.
 */
#pragma once
// A ChartsHost over a draw table of the test's own.
#include "charts/ChartsHost.h"
#include "platform/FileDialogState.h"

#include <QWidget>

class FakeChartsHost : public ChartsHost {
public:
    explicit FakeChartsHost(DrawTables t = {}) : tables(std::move(t)) {}
    const DrawTables& drawTables() const override { return tables; }
    bool startingUp() const override { return starting; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    void setStatus(const QString& text) override { status = text; }
    QWidget* mainWindow() const override { return &window; }
    QString appDir() const override { return QString(); }

    DrawTables tables;
    bool starting = false;
    QString status;
    // Mutable because the const mainWindow() hands out a non-const pointer. As a QWidget, it needs
    // a QApplication before the host is built.
    mutable QWidget window;
};
