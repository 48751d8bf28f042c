#pragma once

// Window tests reach a control by its name, as a user's script would, not through the
// window's members: a page can then change its layout without its tests changing.

#include <QComboBox>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorkan::test {

// Thrown after the failure is recorded, so that the test stops at the lookup instead of
// going on with a null pointer.
class ControlloMancante : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline QString NomeFinestra(const QWidget &finestra)
{
    return finestra.objectName().isEmpty() ? QString::fromLatin1(finestra.metaObject()->className())
                                           : finestra.objectName();
}

// The one descendant of finestra named nome, of class T. None, two or one of another
// class fail the test there, naming control and window.
template<class T> T *Controllo(const QWidget &finestra, const QString &nome)
{
    const QList<QWidget *> trovati = finestra.findChildren<QWidget *>(nome);
    QString errore;
    if (trovati.isEmpty())
        errore = QStringLiteral("controllo %1 non trovato in %2").arg(nome, NomeFinestra(finestra));
    else if (trovati.size() > 1)
        errore = QStringLiteral("controllo %1 presente %2 volte in %3")
                     .arg(nome)
                     .arg(trovati.size())
                     .arg(NomeFinestra(finestra));
    else if (T *w = qobject_cast<T *>(trovati.first()))
        return w;
    else
        errore = QStringLiteral("controllo %1 in %2 è un %3, non un %4")
                     .arg(nome, NomeFinestra(finestra), QString::fromLatin1(trovati.first()->metaObject()->className()),
                          QString::fromLatin1(T::staticMetaObject.className()));
    ADD_FAILURE() << errore.toStdString();
    throw ControlloMancante(errore.toStdString());
}

// Selects the combo's entry of that text, or its entry of that data: none when it has no such entry, as a
// user who cannot find it leaves the choice empty.
inline void ScegliTesto(QComboBox *combo, const QString &testo)
{
    combo->setCurrentIndex(combo->findText(testo));
}
inline void ScegliDato(QComboBox *combo, const QVariant &dato)
{
    combo->setCurrentIndex(combo->findData(dato));
}

} // namespace vorkan::test
