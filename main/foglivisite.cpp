// The rows of the main window's visits spreadsheet.
#include "main/foglivisite.h"

#include "core/base/avanzamento.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/enti.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QHash>
#include <QStandardItemModel>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vorkan::main {

using namespace records;

namespace {

// The position of each title is the column number used by the cella calls in RiempiFoglioVisite
// and by kColonneTestoVisite. Inserting a title in the middle means renumbering both.
const QStringList kTitoliVisite{
    u"Azienda"_qs,         u"Partita IVA"_qs,   u"Reparto"_qs,       u"Dipendente"_qs,      u"Cognome"_qs,
    u"Nome"_qs,            u"Data nascita"_qs,  u"Luogo nascita"_qs, u"P.N."_qs,            u"Sesso"_qs,
    u"Cod.Fiscale"_qs,     u"Luogo residenza"_qs, u"P.R."_qs,        u"Indirizzo"_qs,       u"Stato dip."_qs,
    u"Mansione"_qs,        u"Esame"_qs,         u"Data visita"_qs,   u"Periodicita'"_qs,    u"Data scadenza"_qs,
    u"Idoneità"_qs,        u"Mansione visita"_qs, u"Tipo Vis.Med."_qs, u"Spec."_qs,         u"Motivo"_qs,
    u"Valore risultato"_qs, u"Presc. Limit."_qs};

// A zero date leaves the cell blank instead of printing a date.
QString DataCella(const QDate &data) { return core::IsDataZero(data) ? QString() : data.toString(u"dd/MM/yyyy"_qs); }

// Text number indice of a fixed table, where 0 means no choice. With 4 entries, 1 to 3 give a
// text; 0, 4 or a negative number give an empty string. The sign is tested before the cast, which
// would turn a negative index into a huge one.
template <size_t N>
QString Voce(const std::array<const char16_t *, N> &testi, int indice)
{
    return indice > 0 && size_t(indice) < N ? QString::fromUtf16(testi[size_t(indice)]) : QString();
}

// The practices of the button other than the one that takes a health body's companies only.
bool AltriClientiEsportazione()
{
    return core::IsClienteEsportazioneVisite() || core::IsClienteVernaquaStudio1() || core::IsClienteVernaquaStudio2()
        || core::IsClienteVernaquaStudio3() || core::IsClienteVernaquaStudio4()
        || core::IsClienteVarianteEsportazione();
}

// The employees of the visits by code, a few hundred codes a query instead of one query
// each, with the history row valid at a date of each: as a load by code, an employee is
// found when exactly one row of the archive has his code. A failed read finds nobody,
// as a failed load by code does.
class DipendentiVisite
{
public:
    // codici is expected without duplicates, and date holds for each code the day whose history
    // row is wanted. 600 codes are read in three rounds of 250, 250 and 100.
    void Carica(const QList<int> &codici, const QHash<int, QDate> &date)
    {
        constexpr qsizetype kCodiciPerLettura = 250;
        for (qsizetype da = 0; da < codici.size(); da += kCodiciPerLettura) {
            auto lista = std::make_unique<TRL_Dipendente>();
            core::TFiltroDipendente f;
            f.SetListaCOD_DIP(codici.mid(da, kCodiciPerLettura));
            // Only this group of codes is skipped; its employees are later reported as not found,
            // while the other groups are still read.
            if (!lista->Carica(f, {}, false))
                continue;
            std::vector<QDate> giorni;
            for (int i = 0; i < lista->Conta(); ++i) {
                TR_Dipendente *d = lista->Elemento(i);
                // giorni runs parallel to the list: entry i is the day for row i. The history rows
                // are matched back by the same index below.
                giorni.push_back(date.value(d->GetCOD_DIP()));
                // A second row with the same code replaces the pointer with null, and the key
                // stays, so a third row cannot make the code valid again.
                m_unici.insert(d->GetCOD_DIP(), m_unici.contains(d->GetCOD_DIP()) ? nullptr : d);
            }
            std::vector<std::unique_ptr<TR_Dip_Storico>> storici;
            // When this load fails nothing is stored, and StoricoAllaData asks each employee for
            // his row instead.
            if (lista->CaricaStoriciAlleDate(giorni, storici))
                for (int i = 0; i < lista->Conta(); ++i)
                    m_storici.emplace(lista->Elemento(i), Storico{giorni[size_t(i)], std::move(storici[size_t(i)])});
            // The list must outlive this loop, because m_unici and m_storici point to its rows.
            // Moving the unique_ptr leaves the list itself where it is.
            m_liste.push_back(std::move(lista));
        }
    }
    // Null both for a code never read and for one found on several rows.
    TR_Dipendente *Dipendente(int codice) const { return m_unici.value(codice); }
    // The employee's history row valid at the date, as TR_Dipendente::GetStoricoAllaData
    // gives it; owned by this list or by the employee.
    TR_Dip_Storico *StoricoAllaData(TR_Dipendente &d, const QDate &data)
    {
        // The stored row serves only the day it was loaded for. An employee seen first in company
        // 3 on 10 May and then in company 7 on 2 February has the May row stored, so the February
        // request goes to the employee. A stored null is returned as it is and means no history
        // row.
        if (const auto trovato = m_storici.find(&d); trovato != m_storici.end() && trovato->second.data == data)
            return trovato->second.riga.get();
        return d.GetStoricoAllaData(data);
    }

private:
    struct Storico {
        QDate data;
        std::unique_ptr<TR_Dip_Storico> riga;
    };
    // Owner of the employees that the two maps below refer to by plain pointer.
    std::vector<std::unique_ptr<TRL_Dipendente>> m_liste;
    QHash<int, TR_Dipendente *> m_unici;
    std::unordered_map<const TR_Dipendente *, Storico> m_storici;
};

// A company of the visits and whether its visits are exported.
struct AziendaVisite {
    // Kept beyond the first pass, because the second one takes the company's name and VAT number
    // from it.
    std::unique_ptr<TRL_Azienda> lista;
    bool esporta = false;
};

} // namespace

core::Esito RiempiFoglioVisite(const QDate &da, const QDate &a, QStandardItemModel &griglia)
{
    // One read transaction for the whole export.
    const core::AmbitoLettura lettura;
    TRL_Visita visite;
    core::TFiltroVisita filtro;
    filtro.SetDAT_VIS_DA(da);
    filtro.SetDAT_VIS_A(a);
    // Both passes recognise a new company or employee by a change of code from one visit to the
    // next, so they depend on this order. As in the company load, false without an error text is
    // no failure and gives a sheet with titles only.
    if (!visite.Carica(filtro, u"COD_AZI, COD_DIP, DAT_VIS"_qs, false, false) && !visite.GetUltimoErrore().isEmpty())
        return core::Esito::fallito(u"Impossibile caricare le visite."_qs, visite.GetUltimoErrore());
    const bool quarzi = core::IsClienteQuarzi();
    const bool altri = AltriClientiEsportazione();
    // The companies first, then the employees of the exported ones, each with the history
    // valid at his first visit of the sheet.
    // Only the companies the user may open are exported; an unreadable user exports none.
    const std::optional<core::AziendeUtente> accessibili = core::AziendeAccessibiliUtente(core::UtenteCorrente);
    std::unordered_map<int, AziendaVisite> aziende;
    QList<int> codici;
    QHash<int, QDate> primaVisita;
    // First pass: decides once per company whether it is exported and collects the employees to
    // load. The -1 values stand for no group opened yet.
    for (int i = 0, azienda = -1, dipendente = -1; i < visite.Conta(); ++i) {
        const TR_Visita *v = visite.Elemento(i);
        if (v->GetCOD_AZI() != azienda) {
            azienda = v->GetCOD_AZI();
            dipendente = -1;
            AziendaVisite &av = aziende[azienda];
            av.lista = std::make_unique<TRL_Azienda>();
            core::TFiltroAzienda f;
            f.SetCodice(azienda);
            // The tests run from left to right, so a company the user may not open is not even
            // read. Its entry keeps an empty list and esporta false.
            if (accessibili && accessibili->contiene(azienda) && av.lista->Carica(f, true)) {
                // The health body matters only when no other switch exports every company.
                const TR_Enti *ente = altri || !quarzi ? nullptr : av.lista->GetCorrente()->GetEnteASL();
                // With altri set, each company that reaches this point is exported. With quarzi
                // alone the health body decides. With neither, ente is null and nothing is
                // exported.
                av.esporta = altri || (ente && ente->GetDES_ENT().trimmed() == u"Vernaqua"_qs);
            }
        }
        if (aziende[azienda].esporta && v->GetCOD_DIP() != dipendente) {
            dipendente = v->GetCOD_DIP();
            // An employee with visits in two companies is loaded once. His date is that of the
            // first visit in sheet order, which need not be his earliest, since the company comes
            // first in the sorting.
            if (!primaVisita.contains(dipendente)) {
                codici << dipendente;
                primaVisita.insert(dipendente, v->GetDAT_VIS());
            }
        }
    }
    DipendentiVisite dipendenti;
    dipendenti.Carica(codici, primaVisita);
    griglia.clear();
    griglia.setColumnCount(int(kTitoliVisite.size()));
    griglia.setHorizontalHeaderLabels(kTitoliVisite);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(visite.Conta(), u"Elaborazione in corso"_qs);
    int aziendaCorrente = -1, dipendenteCorrente = -1;
    bool esporta = false;
    TRL_Azienda *azienda = nullptr;
    TR_Dipendente *dipendente = nullptr;
    TR_Dip_Storico *storico = nullptr;
    QString reparto;
    // Code-table descriptions and departments are read once for the whole export.
    records::CacheVoci voci;
    QHash<int, QString> reparti;
    // Description of a code, taken from the cache when it has one. Otherwise voce, the record's
    // own getter, is called; it is passed as a function so that its read happens only in that
    // case. A null entry gives an empty text, and the cache's error is not reported.
    auto descrizione = [&voci](int tipo, int codice, auto voce) {
        QString errore;
        if (const std::optional<QString> d = voci.Descrizione(tipo, codice, errore))
            return *d;
        const auto *letta = voce();
        return letta ? letta->GetDESCRIZ() : QString();
    };
    // Second pass: writes one row for each visit of an exported company, using what the first pass
    // loaded.
    for (int i = 0; i < visite.Conta(); ++i) {
        // Counted before the skip below, because the total given to Apri includes the visits that
        // are not exported.
        avanzamento.Aggiorna(1);
        TR_Visita *v = visite.Elemento(i);
        const bool nuovaAzienda = v->GetCOD_AZI() != aziendaCorrente;
        if (nuovaAzienda) {
            aziendaCorrente = v->GetCOD_AZI();
            // The first pass made an entry for every company in the list, so this lookup finds one
            // and its list is not null.
            const AziendaVisite &av = aziende[aziendaCorrente];
            azienda = av.lista.get();
            esporta = av.esporta;
            // Without this reset, an employee whose visits end one company and begin the next
            // would have no personal data under the second.
            dipendenteCorrente = -1;
        }
        if (!esporta)
            continue;
        const bool nuovoDipendente = v->GetCOD_DIP() != dipendenteCorrente;
        if (nuovoDipendente) {
            dipendenteCorrente = v->GetCOD_DIP();
            // Cleared before the lookup, so that an employee who is not found does not inherit the
            // previous one's history and department.
            storico = nullptr;
            reparto.clear();
            dipendente = dipendenti.Dipendente(dipendenteCorrente);
            if (TR_Dipendente *d = dipendente) {
                storico = dipendenti.StoricoAllaData(*d, v->GetDAT_VIS());
                const auto trovato = reparti.constFind(d->GetCOD_REP());
                if (trovato != reparti.cend()) {
                    reparto = *trovato;
                } else {
                    TRL_Reparto lista;
                    core::TFiltroReparto fr;
                    fr.SetCodice(d->GetCOD_REP());
                    if (lista.Carica(fr, true))
                        reparto = lista.GetCorrente()->GetDES_REP();
                    // Stored even when empty, so a department that cannot be read is tried only
                    // once.
                    reparti.insert(d->GetCOD_REP(), reparto);
                }
            }
        }
        const int r = griglia.rowCount();
        griglia.insertRow(r);
        // The model takes ownership of the items, so nothing here deletes them.
        auto cella = [&](int colonna, const QString &testo) { griglia.setItem(r, colonna, new QStandardItem(testo)); };
        // The company on its first row only, the employee's data on his first row only.
        if (nuovaAzienda) {
            cella(0, azienda->Conta() > 0 ? azienda->GetCorrente()->GetNOM_AZI() : QString());
            // The apostrophe is part of the cell's text: VAT number 01234567890 is written as
            // '01234567890.
            cella(1, u"'"_qs + (azienda->Conta() > 0 ? azienda->GetCorrente()->GetPAR_IVA() : QString()));
        }
        // When the employee was not found, the row is still written, with columns 2 to 15 blank
        // and the visit's own data from 16 on.
        if (nuovoDipendente && dipendente) {
            TR_Dipendente *d = dipendente;
            cella(2, reparto);
            cella(3, d->GetNOM_DIP());
            cella(4, d->GetCOGNOME());
            cella(5, d->GetNOME());
            cella(6, DataCella(d->GetDAT_NAS()));
            cella(7, d->GetCOM_NAS());
            cella(8, d->GetPRO_NAS());
            cella(9, descrizione(core::TR_Sesso::Tipo, d->GetSESSO(), [d] { return d->GetSesso(); }));
            cella(10, d->GetCOD_FIS());
            // Residence and job come from the history row valid at this first visit, not from the
            // current record; without one, columns 11, 12, 13 and 15 stay blank. The state in
            // column 14 comes from the employee.
            if (storico) {
                cella(11, storico->GetCOM_DIP());
                cella(12, storico->GetPRO_DIP());
                cella(13, storico->GetIND_DIP());
                cella(15, descrizione(core::TR_Mansione::Tipo, storico->GetMANSION(),
                                      [storico] { return storico->GetMansione(); }));
            }
            cella(14, descrizione(core::TR_StatoDipendente::Tipo, d->GetSTATO(),
                                  [d] { return d->GetStatoDipendente(); }));
        }
        const QString esame = descrizione(core::TR_Esame::Tipo, v->GetCOD_ESA(), [v] { return v->GetEsame(); });
        cella(16, esame);
        cella(17, DataCella(v->GetDAT_VIS()));
        cella(18, descrizione(core::TR_Scadenza::Tipo, v->GetCOD_SCA(), [v] { return v->GetScadenza(); }));
        cella(19, DataCella(v->GetDAT_SCAD()));
        cella(20, descrizione(core::TR_Idoneita::Tipo, v->GetIDONEIT(), [v] { return v->GetIdoneita(); }));
        cella(21, descrizione(core::TR_Mansione::Tipo, v->GetCOD_MAN(), [v] { return v->GetMansione(); }));
        // The exam is recognised by its description, so this column depends on the wording in the
        // code table.
        if (esame == u"VISITA MEDICA"_qs) {
            static const QString tipi[] = {QString(), u"Preventiva"_qs, u"Periodica"_qs, u"Straordinaria"_qs};
            // The range test protects the array access: type 2 gives "Periodica", while 0 or 4
            // leaves the cell empty.
            cella(22, v->GetTIP_VIS() >= 1 && v->GetTIP_VIS() <= 3 ? tipi[v->GetTIP_VIS()] : QString());
        }
        // The type selects the table in which TIP_PER is looked up, so the same number means a
        // different reason for type 2 and type 3. Other types leave both columns blank.
        if (v->GetTIP_VIS() == 2 || v->GetTIP_VIS() == 3) {
            cella(23, v->GetTIP_VIS() == 2 ? Voce(core::MotiviVisitaPeriodica, v->GetTIP_PER())
                                           : Voce(core::MotiviVisitaStraordinaria, v->GetTIP_PER()));
            cella(24, v->GetMOT_PER());
        }
        cella(25, v->GetVAL_RIS());
        cella(26, v->GetNOT_IDO());
    }
    avanzamento.Chiudi();
    return core::Esito::riuscito();
}

} // namespace vorkan::main
