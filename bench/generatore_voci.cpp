// The practice-wide part of a generated archive: the code-table entries its rows use and
// the practice's doctors; the places and persons the other parts draw.
#include "bench/elenchidemo.h"
#include "bench/generatore_interno.h"

#include "core/base/costanti.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/db/myrecord.h"
#include "core/files/luoghi.h"
#include "core/services/codicefiscale.h"
#include "records/company/dottore.h"

namespace vorkan::bench::generazione {

namespace {

// The code of the entry of the kind with that description, inserted when missing.
int Voce(core::Database &db, core::TipoTabella tipo, const QString &descrizione)
{
    // The kind selects which group of entries is searched. An empty result means that the entry
    // could be neither found nor inserted, and the exception spares the callers a test of every
    // code.
    core::TR_Tabelle voce(core::tstrInsert, tipo, &db);
    if (const std::optional<int> codice = voce.CercaOInserisci(descrizione))
        return *codice;
    throw Fallimento{u"Impossibile inserire la voce \""_qs + descrizione + u"\" nelle tabelle."_qs,
                     voce.GetUltimoErrore()};
}

// The fitness judgements the visits give, by their code.
constexpr int kGiudizi[] = {1, 2, 3, 5, 10, 11};

} // namespace

// The text of cosa lands in the middle of a sentence, so it starts with its Italian article, as in
// "il sito ...". Since failure is thrown, code after a call can count on the row having been
// written.
void Salva(core::TMyRecord &record, bool mantieniChiave, const QString &cosa)
{
    if (!core::SalvaRecord(&record, mantieniChiave, false))
        throw Fallimento{u"Impossibile salvare "_qs + cosa + u'.', record.GetUltimoErrore()};
}

Luoghi::Luoghi(const core::LuoghiDiRiferimento &riferimento)
{
    // Municipalities carry only the number of their province, so the table from number to letters
    // has to be ready before the second loop.
    QHash<int, QString> sigle;
    for (const auto &p : riferimento.province)
        sigle.insert(p.codice, p.sigla);
    for (const auto &c : riferimento.comuni) {
        // Without a cadastral code no fiscal code can be worked out for someone born there, so
        // such places are left out of every draw.
        if (c.belfiore.isEmpty())
            continue;
        const QString sigla = sigle.value(c.provincia);
        // The size before the append is the index the new place will get; the append must
        // therefore stay last. When two municipalities share a name, the later one wins here,
        // while both remain in the other two lists.
        m_perNome.insert(c.descrizione, m_tutti.size());
        m_perProvincia[sigla].append(m_tutti.size());
        m_tutti.append({c.descrizione, sigla, c.cap, c.belfiore});
    }
}

const Luogo &Luoghi::PerNome(const QString &nome) const
{
    const auto i = m_perNome.constFind(nome);
    // The reference points into this object, even for the empty place, so it must not outlive it.
    return i == m_perNome.cend() ? m_vuoto : m_tutti[*i];
}

const Luogo &Luoghi::Vicino(Casuale &caso, const Luogo &luogo) const
{
    // The place itself is in its province's list and may be drawn. When the province is unknown,
    // the caller's own reference comes back, so the argument must live as long as the result is
    // used.
    const QList<qsizetype> provincia = m_perProvincia.value(luogo.provincia);
    return provincia.isEmpty() ? luogo : m_tutti[caso.Scegli(provincia)];
}

Persona PersonaConDati(const QString &nome, const QString &cognome, bool femmina, const QDate &nascita,
                       const Luogo &luogo)
{
    Persona p{nome, cognome, femmina, nascita, luogo, {}};
    p.codiceFiscale =
        core::CalcolaCodiceFiscale(nome, cognome, femmina ? u"F"_qs : u"M"_qs, {}, nascita, luogo.belfiore).codice;
    return p;
}

Persona NuovaPersona(Casuale &caso, const Luoghi &luoghi, const QDate &nascita)
{
    // The order of the draws is part of the result: a draw added, removed or moved here shifts all
    // the later ones and changes the rows a given seed produces.
    const bool femmina = caso.Percento(40);
    const QString nome = T(femmina ? caso.Scegli(demo::NomiFemminili) : caso.Scegli(demo::NomiMaschili));
    const QString cognome = T(caso.Scegli(demo::Cognomi));
    return PersonaConDati(nome, cognome, femmina, nascita, luoghi.Qualsiasi(caso));
}

VociPratica InserisciVociPratica(core::Database &db, Casuale &caso, const Luoghi &luoghi)
{
    using core::TipoTabella;
    core::UnitOfWork lavoro(&db);
    VociPratica v;
    v.visitaMedica = Voce(db, TipoTabella::Esame, u"VISITA MEDICA"_qs);
    // Codes outside kGiudizi keep 0 in the array. A new judgement given to visits must be added
    // there too, and must stay below 12, the size of the array.
    for (int giudizio : kGiudizi)
        v.idoneita[size_t(giudizio)] = Voce(db, TipoTabella::Idoneita, T(core::TestiIdoneita[size_t(giudizio)]));
    v.maschio = Voce(db, TipoTabella::Sesso, u"MASCHIO"_qs);
    v.femmina = Voce(db, TipoTabella::Sesso, u"FEMMINA"_qs);
    v.attivo = Voce(db, TipoTabella::StatoDipendente, u"ATTIVO"_qs);
    v.licenziato = Voce(db, TipoTabella::StatoDipendente, u"LICENZIATO"_qs);
    for (const demo::SettoreDemo &settore : demo::Settori) {
        for (const demo::RepartoDemo &reparto : settore.reparti) {
            for (const demo::MansioneDemo &mansione : reparto.mansioni) {
                const QString descrizione = T(mansione.descrizione);
                if (!v.mansioni.contains(descrizione))
                    v.mansioni.insert(descrizione, Voce(db, TipoTabella::Mansione, descrizione));
                // Only the periodicities in use are inserted. Months without a match in
                // ElencoPeriodicita get no key, and later lookups for them return 0.
                if (!v.periodicita.contains(mansione.mesi)) {
                    for (const core::TPeriodicita &p : core::ElencoPeriodicita) {
                        if (p.Mesi == mansione.mesi)
                            v.periodicita.insert(p.Mesi, Voce(db, TipoTabella::Scadenza, T(p.Descrizione)));
                    }
                }
            }
        }
    }

    for (size_t i = 0; i < demo::Dottori.size(); ++i) {
        const demo::DottoreDemo &d = demo::Dottori[i];
        // Up to 7299 days after the start, so births run from 1 January 1960 to 26 December 1979.
        const QDate nascita = QDate(1960, 1, 1).addDays(caso.Intero(20 * 365));
        const Persona p = PersonaConDati(T(d.nomeProprio), T(d.cognome), T(d.sesso) == u"F"_qs, nascita,
                                         luoghi.PerNome(T(d.comuneNascita)));
        records::TR_Dottore dottore(core::tstrInsert, &db);
        dottore.SetNOM_DOT(T(d.nome));
        // Codes start at 1 in list order, and the save below is told to keep them.
        dottore.SetCODICE(int(i) + 1);
        dottore.SetSPE_DOT(T(demo::SpecializzazioneDottori));
        dottore.SetCOD_FIS(p.codiceFiscale);
        dottore.SetDAT_NAS(p.nascita);
        dottore.SetCOM_NAS(p.luogo.comune);
        dottore.SetPRO_NAS(p.luogo.provincia);
        // Fixed values here, unlike the employees, whose sex is a code from the Sesso entries
        // above.
        dottore.SetSESSO(p.femmina ? 2 : 1);
        dottore.SetCOG_ALL_3B(p.cognome.toUpper());
        dottore.SetNOM_ALL_3B(p.nome.toUpper());
        dottore.SetTEL_DOT(u"051 %1"_qs.arg(caso.Tra(200000, 999999)));
        Salva(dottore, true, u"il medico "_qs + dottore.GetNOM_DOT());
        // GeneraAzienda picks from this list by position and writes the name both in the company
        // and, through the department, in the visits' signature.
        v.dottori.append(dottore.GetNOM_DOT());
    }
    // The codes are handed out only once the rows behind them are committed.
    if (!lavoro.Commit())
        throw Fallimento{u"Impossibile salvare le tabelle e i medici dello studio."_qs, lavoro.Errore()};
    return v;
}

} // namespace vorkan::bench::generazione
