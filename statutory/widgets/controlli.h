#pragma once

#include "core/base/orologio.h"
#include "records/company/classificazioni.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QString>
#include <QToolButton>

#include <optional>

// The small builders of the Allegato 3B windows' controls.
namespace vorkan::statutory::controlli {

template<class T> T *Nominato(T *controllo, const char *nome)
{
    controllo->setObjectName(QString::fromLatin1(nome));
    return controllo;
}

template<class T> T *ConTesto(T *controllo, const QString &testo, const char *nome)
{
    controllo->setText(testo);
    return Nominato(controllo, nome);
}

inline QToolButton *Pulsante(const QString &testo, const char *nome, QWidget *parent)
{
    auto *b = ConTesto(new QToolButton(parent), testo, nome);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(90, 40);
    return b;
}

// The reference year's field: four digits at most, digits only, last year proposed.
inline QLineEdit *CampoAnno(QWidget *parent)
{
    auto *campo = Nominato(new QLineEdit(parent), "MLE_AnnoRif");
    campo->setMaxLength(4);
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), campo));
    campo->setText(QString::number(core::Oggi().year() - 1));
    return campo;
}

inline const QString kAnnoNonValido = QStringLiteral("Anno di riferimento non valido.");

// A reference year of four digits not later than the current one; none otherwise (an
// emptied field, a year 0 or one to come would give INAIL a communication of no year).
inline std::optional<int> AnnoRiferimentoValido(const QString &testo)
{
    static const QRegularExpression quattroCifre(QStringLiteral("^\\d{4}$"));
    if (!quattroCifre.match(testo).hasMatch())
        return std::nullopt;
    const int anno = testo.toInt();
    if (anno < 1000 || anno > core::Oggi().year())
        return std::nullopt;
    return anno;
}

// The note the windows of the yearly communication show under their year while the
// occupational-disease list is empty; nullptr when the list has its rows.
inline QLabel *AvvisoElencoMalattie(QWidget *parent, core::Database *db = nullptr)
{
    const QString avviso = records::AvvisoElencoMalattieProfessionaliVuoto(db);
    if (avviso.isEmpty())
        return nullptr;
    auto *nota = ConTesto(new QLabel(parent), avviso, "L_ElencoMalattieVuoto");
    nota->setWordWrap(true);
    nota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return nota;
}

} // namespace vorkan::statutory::controlli
