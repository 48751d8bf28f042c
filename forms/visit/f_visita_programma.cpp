/*
 * Replaces the visit's surveillance programme or its risks with those of a chosen source: the
 * employee, the department, the job roles or, for the programme only, a standard protocol. Both
 * imports take the same path: MansioniImportazione checks the roles and asks for consent, the
 * source is read into a plain list, and only then is the visit's list emptied and refilled with
 * new records. The pages are redrawn last. A false result means that the visit's list was not
 * changed.
 */
#include "forms/visit/f_visita.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "records/company/protocolli.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/protocolli.h"

#include <optional>

namespace vorkan::forms {

namespace {

// The text is put into the confirmation question as it stands, so it brings its own quotation
// marks.
QString EtichettaFonte(TF_Visita::FonteImportazione fonte)
{
    using Fonte = TF_Visita::FonteImportazione;
    switch (fonte) {
    case Fonte::Dipendente: return u"\"Dipendente\""_qs;
    case Fonte::Reparto: return u"\"Reparto\""_qs;
    case Fonte::Mansione: return u"\"Utilità -> Mansione --> Prog. Sorv. Sanitaria\""_qs;
    case Fonte::ProtocolloStandard: return u"\"Utilità -> Protocolli Standard\""_qs;
    }
    return {};
}

// One programme item or risk of a source, before it becomes a record of the visit.
struct VoceProgramma {
    int esame = 0;
    int scadenza = 0;
};

// The visit's job roles for merging (the second further one only with the first), or
// nothing, told, without a main one.
std::optional<services::MansioniDipendente> MansioniVisita(const Ui_F_Visita &ui)
{
    const auto [principale, prima, seconda] = ui.DatiVisita->CodiciMansioni();
    if (principale <= 0) {
        core::MostraMessaggio(u"Nessuna mansione impostata per la visita corrente."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        return std::nullopt;
    }
    // Codes of 5, 0 and 7 give 5, 0, 0: the second further role is dropped when the first is
    // missing. Codes of 5, 3 and 0 pass unchanged.
    if (prima <= 0)
        return services::MansioniDipendente{principale, 0, 0};
    return services::MansioniDipendente{principale, prima, seconda};
}

// The job roles of an import that may go on: a main role, and the replacement of a list
// with entries confirmed.
std::optional<services::MansioniDipendente> MansioniImportazione(const Ui_F_Visita &ui, bool presenti,
                                                                 const QString &domanda)
{
    // The main role is asked for whatever the source, also for those that do not merge by role.
    std::optional<services::MansioniDipendente> ruoli = MansioniVisita(ui);
    // The question comes up only when roles were found and the list has entries; an empty list is
    // filled without asking.
    if (ruoli && presenti
        && core::MostraMessaggio(domanda, {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda) != core::mbSi)
        return std::nullopt;
    return ruoli;
}

} // namespace

bool TF_Visita::ImportaProgrammaSorveglianzaVisita(FonteImportazione fonte)
{
    records::TRL_Vis_Prg_Srv_San &programma = m_liste->PrgSrvSan();
    const std::optional<services::MansioniDipendente> ruoli = MansioniImportazione(
        ui, programma.Conta() > 0,
        u"Prog. Sorv. San. già impostato per il Dipendente.\r\nVuoi cancellare il prog. sorv. sanitaria presente "
        u"attualmente ed inserire quello previsto in "_qs
            + EtichettaFonte(fonte) + u" ?"_qs);
    if (!ruoli)
        return false;
    const services::MansioniDipendente &mansioni = *ruoli;

    // The source is read whole first: a failed read leaves the list as it was.
    QList<VoceProgramma> voci;
    // Turns a merged programme into plain items. The two lists run in parallel: the due code at
    // index i belongs to the exam at index i. When the codes cannot be worked out the loop does
    // not start, no item is added and the error goes back to the caller.
    const auto daProgrammaUnito = [&](const services::ProgrammaUnito &unito) {
        QList<int> scadenze;
        core::Esito e = services::CodiciScadenzaProgramma(unito, scadenze, m_db);
        for (size_t i = 0; e && i < unito.esami.size(); ++i)
            voci.append({unito.esami[i].esame, scadenze[qsizetype(i)]});
        return e;
    };
    switch (fonte) {
    case FonteImportazione::Dipendente: {
        if (!m_dipendente)
            break;
        records::TRL_Dip_Prg_Srv_San *righe = m_dipendente->GetPrgSrvSan();
        // A failed read shows in the employee's last error, so it is tested before the rows are
        // touched.
        if (!m_dipendente->GetUltimoErrore().isEmpty()) {
            mostraErrore(core::Esito::fallito(u"Impossibile leggere il programma del dipendente."_qs,
                                              m_dipendente->GetUltimoErrore()));
            return false;
        }
        // The employee's rows can concern several companies; only those of the visit's company are
        // taken.
        for (int i = 0; i < righe->Conta(); ++i)
            if (const records::TR_Dip_Prg_Srv_San *r = righe->Elemento(i); r->GetCOD_AZI() == m_codiceAzienda)
                voci.append({r->GetCOD_ESA(), r->GetCOD_SCA()});
        break;
    }
    case FonteImportazione::Reparto:
    case FonteImportazione::Mansione: {
        services::ProgrammaUnito unito;
        // The department import merges by department code and roles, the other by the roles alone.
        const core::Esito e = fonte == FonteImportazione::Reparto
                                  ? services::UnisciProgrammiReparto(m_codiceReparto, mansioni, unito, m_db)
                                  : services::UnisciProgrammiMansioni(mansioni, unito, m_db);
        // The due codes are worked out only if the merge succeeded; otherwise the merge's own
        // error is kept. Either failure is told once and leaves the visit's programme as it was.
        if (core::Esito esito = e ? daProgrammaUnito(unito) : e; !esito) {
            mostraErrore(esito);
            return false;
        }
        break;
    }
    case FonteImportazione::ProtocolloStandard: {
        // Null means that no protocol was chosen, and the import ends without changes. The slots
        // read below are numbered from 1, and one without an exam is passed over.
        const std::unique_ptr<records::TR_Protocolli_Standard> protocollo = ScegliProtocolloStandard(this);
        if (!protocollo)
            return false;
        // Every slot that holds an exam, the later ones too.
        for (int n = 1; n <= records::TR_Protocolli_Standard::Coppie; ++n)
            if (protocollo->GetEsame(n) > 0)
                voci.append({protocollo->GetEsame(n), protocollo->GetPeriodicita(n)});
        break;
    }
    }

    // From here on nothing returns early, so the old entries are dropped only once the new ones
    // are known. A source without items leaves the list empty.
    programma.Svuota();
    for (const VoceProgramma &v : std::as_const(voci)) {
        // Each item becomes a new record in insert mode, tied to this visit and company. The list
        // takes ownership, so r must not be used after the move.
        auto r = std::make_unique<records::TR_Vis_Prg_Srv_San>(core::tstrInsert, m_db);
        r->SetCOD_VIS(m_codiceVisita);
        r->SetCOD_AZI(m_codiceAzienda);
        r->SetCOD_ESA(v.esame);
        r->SetCOD_SCA(v.scadenza);
        programma.Aggiungi(std::move(r));
    }
    AggiornaGrigliaProgrammaSorveglianza();
    return true;
}

bool TF_Visita::ImportaRischiVisita(FonteImportazione fonte)
{
    // A standard protocol is not a source of risks here: it is refused before any question is
    // asked.
    if (fonte == FonteImportazione::ProtocolloStandard)
        return false;
    records::TRL_Vis_Rischio &rischi = m_liste->Rischi();
    const std::optional<services::MansioniDipendente> ruoli = MansioniImportazione(
        ui, rischi.Conta() > 0,
        u"Sono già presenti Rischi nella Visita corrente.\r\nVuoi cancellare i rischi presenti attualmente ed "
        u"inserire quelli previsti in "_qs
            + EtichettaFonte(fonte) + u" ?"_qs);
    if (!ruoli)
        return false;
    const services::MansioniDipendente &mansioni = *ruoli;

    std::vector<services::TInfoRis> voci;
    if (fonte == FonteImportazione::Dipendente) {
        if (m_dipendente) {
            records::TRL_Dip_Ris *righe = m_dipendente->GetRischi();
            if (!m_dipendente->GetUltimoErrore().isEmpty()) {
                mostraErrore(core::Esito::fallito(u"Impossibile leggere i rischi del dipendente."_qs,
                                                  m_dipendente->GetUltimoErrore()));
                return false;
            }
            // Only the risks of the visit's company are taken, with their measures and note. The
            // values are matched by position, so their order must follow the fields of TInfoRis:
            // code, value unit, value, time unit, time, note.
            for (int i = 0; i < righe->Conta(); ++i)
                if (const records::TR_Dip_Ris *r = righe->Elemento(i); r->GetCOD_AZI() == m_codiceAzienda)
                    voci.push_back({r->GetCOD_RIS(), r->GetUMI_RIS(), r->GetVAL_RIS(), r->GetUMI_TEM(), r->GetVAL_TEM(),
                                    r->GetNOT_RIS()});
        }
    } else {
        services::RischiUniti uniti;
        const core::Esito e = fonte == FonteImportazione::Reparto
                                  ? services::UnisciRischiReparto(m_codiceReparto, mansioni, uniti, m_db)
                                  : services::UnisciRischiMansioni(mansioni, uniti, m_db);
        if (!e) {
            mostraErrore(e);
            return false;
        }
        // The codes rule the loop and the details may be fewer: with five codes and three details,
        // the last two risks keep the default measures and an empty note.
        for (int i = 0; i < uniti.codici.size(); ++i) {
            // The catalogue knows the risk only.
            services::TInfoRis voce;
            if (fonte == FonteImportazione::Reparto && std::size_t(i) < uniti.info.size())
                voce = uniti.info[std::size_t(i)];
            // Set after the details are copied, because that copy replaces the whole item, its
            // code included.
            voce.codiceRischio = uniti.codici.at(i);
            voci.push_back(voce);
        }
    }

    // As in the programme import, the old risks go only after the source has been read without
    // errors.
    rischi.Svuota();
    for (const services::TInfoRis &v : voci) {
        auto r = std::make_unique<records::TR_Vis_Rischio>(core::tstrInsert, m_db);
        r->SetCOD_VIS(m_codiceVisita);
        r->SetCOD_AZI(m_codiceAzienda);
        r->SetCOD_RIS(v.codiceRischio);
        r->SetUMI_RIS(v.unitaValore);
        r->SetVAL_RIS(v.valore);
        r->SetUMI_TEM(v.unitaTempo);
        r->SetVAL_TEM(v.tempo);
        r->SetNOT_RIS(v.nota);
        rischi.Aggiungi(std::move(r));
    }
    // The risk grid and the ionising radiation display are refreshed once the list is complete;
    // before that they would show the old or a partial list.
    ui.VisitaMedica->RischiProtezioni()->MostraRischi();
    mostraRadiazioniIonizzanti();
    return true;
}

void TF_Visita::AggiornaGrigliaProgrammaSorveglianza() { ui.VisitaMedica->ProgrammaSorveglianza()->Mostra(); }

} // namespace vorkan::forms
