#pragma once

#include "documents/output/stampe/stampadocumento.h"
#include "records/company/azienda.h"
#include "records/employee_visit/visita.h"

#include <QList>
#include <QString>

namespace vorkan::test {

// Company 1, its employee 10 and the employee's visit 100 in department 3.
inline const QString kArchivioStampe = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI MARIO');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, TIP_VIS) VALUES (100, 1, 10, '2024-03-05', 2);
)SQL"_qs;

// A request of the kind for that selection.
inline documents::RichiestaStampaDocumento RichiestaDiProva(int tipo, int azienda = 1, int visita = 100)
{
    documents::RichiestaStampaDocumento r;
    r.tipo = tipo;
    r.azienda = azienda;
    r.reparto = 3;
    r.dipendente = 10;
    r.visita = visita;
    return r;
}

// Records what each print receives, installed while alive; every kind is there unless
// the test says otherwise.
class RegistratoreStampe : public documents::StampeDocumento
{
public:
    struct Chiamata {
        int tipo = 0;
        QString stampa;
        documents::PassoStampa passo = documents::PassoStampa::Nessuno;
        int azienda = 0;     // the loaded company's code
        int visita = 0;      // the loaded visit's code
        QString tabellaEsame; // the loaded exam row's table
        documents::RichiestaStampaDocumento richiesta;
    };

    RegistratoreStampe() { documents::RegistraStampeDocumento(this); }
    ~RegistratoreStampe() override { documents::RegistraStampeDocumento(nullptr); }

    bool Disponibile(int) override { return disponibile; }
    void Stampa(const documents::DatiStampa &d) override
    {
        Chiamata s;
        s.tipo = d.richiesta->tipo;
        s.stampa = QString::fromUtf16(d.instradamento.stampa);
        s.passo = d.instradamento.passo;
        s.azienda = d.azienda ? d.azienda->GetCOD_AZI() : 0;
        s.visita = d.visita ? d.visita->GetCOD_VIS() : 0;
        s.tabellaEsame = d.esame ? d.esame->GetTabella() : QString();
        s.richiesta = *d.richiesta;
        stampe.append(s);
    }

    bool disponibile = true;
    QList<Chiamata> stampe;
};

} // namespace vorkan::test
