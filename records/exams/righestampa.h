#pragma once

// The key=value lines of a document whose yes/no answers are marked boxes.

#include <QString>
#include <QStringList>

namespace vorkan::records {

class RigheStampa
{
public:
    explicit RigheStampa(QStringList &righe)
        : m_righe(righe)
    { }
    // "chiave=X" when the answer is yes; nothing otherwise, so the box stays empty.
    void X(const QString &chiave, bool si)
    {
        if (si)
            m_righe << chiave + u"=X"_qs;
    }
    void X(const char *chiave, bool si) { X(QString::fromLatin1(chiave), si); }
    void Valore(const QString &chiave, const QString &valore) { m_righe << chiave + u'=' + valore; }
    void Valore(const QString &chiave, int valore) { Valore(chiave, QString::number(valore)); }
    void Valore(const char *chiave, const QString &valore) { Valore(QString::fromLatin1(chiave), valore); }
    void Valore(const char *chiave, int valore) { Valore(QString::fromLatin1(chiave), valore); }

private:
    QStringList &m_righe;
};

} // namespace vorkan::records
