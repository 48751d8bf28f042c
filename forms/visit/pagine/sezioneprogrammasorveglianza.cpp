/*
 * Shows the visit's health surveillance programme, a list of exams each with its interval, and can
 * replace it from four sources. The grid cells carry the codes beside the text, and
 * RecordDellaRiga uses those codes to find a row's record. Importa works in two phases: it first
 * gathers exam and interval pairs from the chosen source, then empties the programme and adds one
 * new record per pair. A return of false means that the programme was left as it was.
 */
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"

#include "core/base/esito.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/visit/cellesottorecord.h"
#include "records/company/protocolli.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneProgrammaSorveglianza::SezioneProgrammaSorveglianza(QWidget *parent)
    : SezioneListaVisita(parent,
                         {u"ASG_PrgSrvSan",
                          {u"Esame"_qs, u"Periodicità"_qs},
                          u"SB_AddPrgSrvSan",
                          u"SB_EditPrgSrvSan",
                          u"SB_DelPrgSrvSan",
                          u"Nessun esame selezionato.",
                          u"Nessun esame selezionato.",
                          u"Sei sicuro di voler cancellare l'esame selezionato?"})
{
    // Each button carries the source that Importa switches on, so a new source needs both an entry
    // here and a case there.
    AggiungiImportazioni(
        {{u"SB_ImportaProgSorvSanDaDipendente", u"Da dipendente", FonteImportazione::Dipendente},
         {u"SB_ImportaProgSorvSanDaRepartoMansione", u"Da reparto / mansione", FonteImportazione::Reparto},
         {u"SB_ImportaProgSorvSanDaUtilitaMansione", u"Da utilità mansione", FonteImportazione::Mansione},
         {u"SB_ProStd", u"Da protocollo standard", FonteImportazione::ProtocolloStandard}});
}

// A change needs a valid exam code, while a removal only needs some text in the first cell. The
// search uses the codes and not the descriptions, so two exams with the same wording stay
// distinct.
core::TMyRecord *SezioneProgrammaSorveglianza::RecordDellaRiga(ListeVisita &liste, int riga, bool modifica)
{
    const QTableWidget *g = Griglia();
    const int esame = CodiceCella(g, riga, 0);
    if (modifica ? esame <= 0 : TestoCella(g, riga, 0).isEmpty())
        return nullptr;
    core::TFiltroVisitaPrgSrvSan f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetCOD_ESA(esame);
    f.SetCOD_SCA(CodiceCella(g, riga, 1));
    return liste.PrgSrvSan().Trova(f);
}

void SezioneProgrammaSorveglianza::RiempiGriglia(ListeVisita &liste)
{
    QTableWidget *g = Griglia();
    records::TRL_Vis_Prg_Srv_San &lista = liste.PrgSrvSan();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Prg_Srv_San *r = lista.Elemento(i);
        // The third value is the code that CodiceCella reads back in RecordDellaRiga.
        CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetEsame()), r->GetCOD_ESA());
        CellaSottorecord(g, i, 1, DescrizioneVoce(r->GetScadenza()), r->GetCOD_SCA());
    }
    // Sorting comes after the filling, which addresses the rows by list index. From here on a row
    // number no longer matches the position in the list, another reason to find the record by its
    // codes.
    if (lista.Conta() > 1)
        g->sortItems(0, Qt::AscendingOrder);
}

bool SezioneProgrammaSorveglianza::DialogoSottorecord(core::TMyRecord &record, bool)
{
    // The cast relies on this section's list holding TR_Vis_Prg_Srv_San records.
    return ApriPrgSrvSanVisita(static_cast<records::TR_Vis_Prg_Srv_San &>(record), this);
}

// Replaces the whole programme and never merges with the present one. It returns true only after
// the new entries are in the list and on screen.
bool SezioneProgrammaSorveglianza::Importa(FonteImportazione fonte, const ContestoImportazione &contesto)
{
    if (!Liste())
        return false;
    records::TRL_Vis_Prg_Srv_San &programma = Liste()->PrgSrvSan();
    // The second argument says whether there is a programme to lose, which the question text is
    // about. No value in the result ends the import before a source is read.
    const std::optional<services::MansioniDipendente> ruoli = MansioniImportazione(
        contesto, programma.Conta() > 0,
        u"Prog. Sorv. San. già impostato per il Dipendente.\r\nVuoi cancellare il prog. sorv. sanitaria presente "
        u"attualmente ed inserire quello previsto in "_qs
            + EtichettaFonte(fonte) + u" ?"_qs);
    if (!ruoli)
        return false;
    core::Database *db = Liste()->GetDatabase();

    // The source is read whole first: a failed read leaves the list as it was.
    struct Voce {
        int esame = 0;
        int scadenza = 0;
    };
    QList<Voce> voci;
    switch (fonte) {
    case FonteImportazione::Dipendente: {
        records::TR_Dipendente *dipendente = contesto.dipendente;
        if (!dipendente)
            break;
        records::TRL_Dip_Prg_Srv_San *righe = dipendente->GetPrgSrvSan();
        // The error is looked at before righe is used, so a failed read is not taken for an empty
        // programme.
        if (!dipendente->GetUltimoErrore().isEmpty()) {
            MostraErroreImportazione(core::Esito::fallito(u"Impossibile leggere il programma del dipendente."_qs,
                                                          dipendente->GetUltimoErrore()));
            return false;
        }
        // Only the rows of the visit's company are taken; an employee's rows for another company
        // are left out.
        for (int i = 0; i < righe->Conta(); ++i)
            if (const records::TR_Dip_Prg_Srv_San *r = righe->Elemento(i); r->GetCOD_AZI() == CodiceAzienda())
                voci.append({r->GetCOD_ESA(), r->GetCOD_SCA()});
        break;
    }
    case FonteImportazione::Reparto:
    case FonteImportazione::Mansione: {
        services::ProgrammaUnito unito;
        core::Esito e = fonte == FonteImportazione::Reparto
                            ? services::UnisciProgrammiReparto(contesto.reparto, *ruoli, unito, db)
                            : services::UnisciProgrammiMansioni(*ruoli, unito, db);
        // The intervals come in a list parallel to unito.esami: entry i of one belongs to entry i
        // of the other. They are resolved only if the merge succeeded, and a failure in either
        // step ends in the same error branch.
        QList<int> scadenze;
        if (e)
            e = services::CodiciScadenzaProgramma(unito, scadenze, db);
        if (!e) {
            MostraErroreImportazione(e);
            return false;
        }
        for (size_t i = 0; i < unito.esami.size(); ++i)
            voci.append({unito.esami[i].esame, scadenze[qsizetype(i)]});
        break;
    }
    case FonteImportazione::ProtocolloStandard: {
        const std::unique_ptr<records::TR_Protocolli_Standard> protocollo = ScegliProtocolloStandard(this);
        // No protocol chosen leaves the programme untouched.
        if (!protocollo)
            return false;
        // Every slot that holds an exam, the later ones too.
        for (int n = 1; n <= records::TR_Protocolli_Standard::Coppie; ++n)
            if (protocollo->GetEsame(n) > 0)
                voci.append({protocollo->GetEsame(n), protocollo->GetPeriodicita(n)});
        break;
    }
    }

    // The old entries go only now, past every return of false. Emptying earlier would lose them on
    // a failed read or a cancelled choice.
    programma.Svuota();
    for (const Voce &v : std::as_const(voci)) {
        // Each record starts in the insert state and takes the visit and company codes of this
        // section, not those of the source. Ownership then passes to the list with the move.
        auto r = std::make_unique<records::TR_Vis_Prg_Srv_San>(core::tstrInsert, db);
        r->SetCOD_VIS(CodiceVisita());
        r->SetCOD_AZI(CodiceAzienda());
        r->SetCOD_ESA(v.esame);
        r->SetCOD_SCA(v.scadenza);
        programma.Aggiungi(std::move(r));
    }
    // The grid is redrawn before the signal, so receivers of Modificata find the list and the
    // screen in agreement.
    Mostra();
    emit Modificata();
    return true;
}

} // namespace vorkan::forms
