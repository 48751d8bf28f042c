#pragma once

#include "forms/visit/pagine/sezionecampi.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace vorkan::core {
class TML_Memo;
}

namespace vorkan::forms {

// "Esame obiettivo" of the practices that use the new objective exam: a findings memo per body
// system, "Pulisci Normo" emptying them and "Imp.default Normo" filling them with the practice's
// normal findings; a memo that is not its normal finding turns red.
class SezioneEsameObiettivoNuovo : public SezioneCampi
{
    Q_OBJECT
public:
    explicit SezioneEsameObiettivoNuovo(QWidget *parent);

    // Once: the practice's normal finding of a body system (index in GruppiNormopatologie).
    void Prepara(std::function<QString(int gruppo)> repertoNormale);
    // The measures panel right above the memos (a practice's setting).
    void MettiMisure(QWidget *misure);
    // Each memo white or red against its normal finding.
    void Controlla();

signals:
    // The user emptied or filled the memos.
    void Modificata();

private:
    void pulisci();
    void impostaPredefiniti();

    // By body system, in GruppiNormopatologie's order.
    QList<core::TML_Memo *> m_memo;
    std::function<QString(int)> m_repertoNormale;
};

} // namespace vorkan::forms
