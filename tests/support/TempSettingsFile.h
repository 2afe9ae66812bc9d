#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A Settings.ini of its own in a temporary folder, for the tests of the
// settings file layer: written and read back byte for byte.
class TempSettingsFile : public ::testing::Test
{
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/Settings.ini"); }
    void store(const QByteArray &bytes)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray stored() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};
