/*
 * Finds the exam rows to propose for a new visit, trying the employee's own list first and falling
 * back to the rows of his department and job role. CaricaProgrammaNuovaVisita stops at the first
 * source that has rows and records it in origine, so a success with Origine::Nessuna means that
 * nothing was found. The two text helpers at the end stand apart: one picks a doctor's name, the
 * other recognises joined periodicities.
 */
#include "services/programmanuovavisita.h"

#include "core/codes/tipitabella.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"

namespace vorkan::services {

using namespace core;
using namespace records;

namespace {

// Serves the employee's rows and the department's alike, since both record types answer the same
// getters.
template<class R> RigaProgramma Riga(R &r)
{
    RigaProgramma riga;
    riga.codiceEsame = r.GetCOD_ESA();
    riga.esame = r.GetEsame()->GetDESCRIZ();
    riga.codiceScadenza = r.GetCOD_SCA();
    riga.scadenza = r.GetScadenza()->GetDESCRIZ();
    riga.tipoVisita = r.GetTIP_VIM();
    return riga;
}

} // namespace

Esito CaricaProgrammaNuovaVisita(int dipendente, const QDate &dataMansione, bool saltaDipendente,
                                 ProgrammaNuovaVisita &programma, Database *db)
{
    programma = {};
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCodice(dipendente);
    // Code 0 is not looked up, and a load that answers false without an error text means no such
    // employee: both succeed with dipendenteTrovato still false.
    if (dipendente == 0 || !dipendenti.Carica(filtro, {}, true)) {
        if (dipendente != 0 && !dipendenti.GetUltimoErrore().isEmpty())
            return Esito::fallito(dipendenti.GetUltimoErrore());
        return Esito::riuscito();
    }
    TR_Dipendente &d = *dipendenti.GetCorrente();
    programma.dipendenteTrovato = true;
    if (!saltaDipendente) {
        TRL_Dip_Prg_Srv_San *propri = d.GetPrgSrvSan();
        if (!propri->GetUltimoErrore().isEmpty())
            return Esito::fallito(propri->GetUltimoErrore());
        for (int i = 0; i < propri->Conta(); ++i)
            programma.righe << Riga(*propri->Elemento(i));
        // Own rows end the search here, so reparto and mansione stay 0 in that case.
        if (!programma.righe.isEmpty()) {
            programma.origine = ProgrammaNuovaVisita::Origine::Dipendente;
            return Esito::riuscito();
        }
    }
    TR_Dip_Storico *storico = d.GetStoricoAllaData(dataMansione);
    if (!d.GetUltimoErrore().isEmpty())
        return Esito::fallito(d.GetUltimoErrore());
    // The department is the one on the employee's record, while the job role comes from the
    // history at dataMansione. Both are stored before the check below, so the caller can see which
    // one was missing.
    programma.reparto = d.GetCOD_REP();
    programma.mansione = storico->GetMANSION();
    programma.descrizioneMansione = storico->GetMansione()->GetDESCRIZ();
    // Without a department or a job role the filter would take those of every one.
    if (programma.reparto == 0 || programma.mansione == 0)
        return Esito::riuscito();
    TFiltroRepManPrgSrvSan perReparto;
    perReparto.SetCOD_REP(programma.reparto);
    perReparto.SetCOD_MAN(programma.mansione);
    perReparto.SetCOD_AZI(d.GetCOD_AZI());
    TRL_Rep_Man_Prg_Srv_San righe(db);
    if (!righe.Carica(perReparto, false)) {
        if (!righe.GetUltimoErrore().isEmpty())
            return Esito::fallito(righe.GetUltimoErrore());
        return Esito::riuscito();
    }
    for (int i = 0; i < righe.Conta(); ++i)
        programma.righe << Riga(*righe.Elemento(i));
    if (!programma.righe.isEmpty())
        programma.origine = ProgrammaNuovaVisita::Origine::Reparto;
    return Esito::riuscito();
}

QString DottoreDellaVisita(int azienda, const QString &dottore, Database *db)
{
    if (!dottore.isEmpty())
        return dottore;
    QString nome, secondo, telefono;
    int sesso = 0;
    // Only nome is used; the other three just receive what the call fills in.
    records::CaricaDatiDottoreAzienda(azienda, nome, secondo, telefono, sesso, db);
    return nome;
}

bool IsPeriodicitaComposta(const QString &periodicita)
{
    // Substring matches, in whatever order the words stand: "Quinquennale/Biennale" counts as
    // joined, "biennale e triennale" does not.
    const auto ha = [&](const char16_t *parola) { return periodicita.contains(QString::fromUtf16(parola), Qt::CaseInsensitive); };
    return (ha(u"biennale") && ha(u"quinquennale")) || (ha(u"triennale") && ha(u"sessennale"));
}

} // namespace vorkan::services
