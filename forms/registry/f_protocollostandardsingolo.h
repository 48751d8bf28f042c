#pragma once

#include "forms/registry/coppieesami.h"
#include "forms/registry/dialogoconferma.h"

namespace vorkan::records {
class TR_Protocolli_Standard;
class TRL_Protocolli_Standard;
} // namespace vorkan::records

namespace vorkan::forms {

// One standard protocol ("Protocollo Standard"): ten lines of exam and periodicity, line
// n editing the protocol's pair n; pairs 11 to 15 are not shown and stay as they are.
class TF_ProtocolloStandardSingolo : public DialogoConferma
{
    Q_OBJECT
public:
    static constexpr int Linee = 10;

    explicit TF_ProtocolloStandardSingolo(QWidget *parent = nullptr);

    // Fills the lists and, given a stored protocol, selects its pairs 1 to 10; false after
    // telling a failed read.
    [[nodiscard]] bool Carica(const records::TR_Protocolli_Standard *protocollo);
    // Each line whose exam is selected writes its pair (periodicity 0 when none is
    // selected); the other pairs keep their codes.
    void CopiaIn(records::TR_Protocolli_Standard &protocollo) const;

    CoppieEsami Coppie;

public slots:
    // No check: the protocol is saved as the lines show it.
    void I_ConfermaClick() override { accept(); }
};

// Opens the window on the protocol of the code (0: a new one, numbered highest plus one
// when saved) and saves it on confirmation, without a journal row; true when confirmed and
// saved. A failed save is told with the database's reason.
bool ApriProtocolloStandard(int codice, QWidget *parent = nullptr);

// Loads the stored protocol of the code into the list (exactly one row, the cursor on it);
// false when there is none, after telling a failed read.
[[nodiscard]] bool CaricaProtocolloStandard(int codice, records::TRL_Protocolli_Standard &lista);

} // namespace vorkan::forms
