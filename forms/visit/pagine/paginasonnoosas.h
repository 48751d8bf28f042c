#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QList>

#include <array>

class QCheckBox;
class QLabel;
class QToolButton;

namespace vorkan::forms {

// "Sonno - OSAS": the sleepiness scale's eight situations, each a row of four exclusive
// answers with its score, the total with its verdict below, and "Default" that answers
// "never" everywhere. Its boxes are the module's fields, shown and stored as a field page's.
class PaginaSonnoOsas : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaSonnoOsas(QWidget *parent);

private:
    static constexpr int kSituazioni = 8;
    struct Situazione {
        QList<QCheckBox *> caselle;
        QLabel *punti = nullptr;
    };
    // A click in a situation: its other answers unticked, its score and the total written.
    void risposta(int situazione, QCheckBox *casella);
    // Every situation answered "never".
    void predefiniti();
    void mostraTotale();

    std::array<Situazione, kSituazioni> m_situazioni;
    std::array<int, kSituazioni> m_punti{};
    QToolButton *I_DefOsas;
    QLabel *L_DefOsas, *L_RisultatoOsas_Value = nullptr;
};

} // namespace vorkan::forms
