/*
 * Moves values between record members, database values and QVariants without knowing the record
 * class: a member is found by its offset from the record's address, and its kind picks the type to
 * access it with. TabellaComune runs these functions over a table's columns, sending converted
 * columns to the class's own functions instead when it reads or writes database values. Void
 * pointers carry no type, so the address given must be that of the class the columns were declared
 * for. Indicizza has to run before the loops, which walk the pointers it stores.
 */
#include "core/db/colonne.h"

#include "core/base/cp1252.h"

namespace vorkan::core {

QString TestoMemo(const Valore &valore, Database *db)
{
    // Only raw bytes are decoded. A value already held as text, or a call without a database,
    // takes the plain conversion.
    if (valore.tipo() == Valore::Tipo::Binario && db && db->Charset() == fb::Charset::Win1252)
        return DecodificaCp1252(valore.toBytes());
    return valore.toString();
}

QString TagliaTesto(const QString &testo, int larghezza)
{
    if (larghezza <= 0 || testo.size() <= larghezza)
        return testo;
    qsizetype n = larghezza;
    // The width counts UTF-16 units. With width 5 and a pair in units 5 and 6, the cut falls back
    // to 4 units rather than leave half a character.
    if (testo.at(n - 1).isHighSurrogate())
        --n;
    return testo.left(n);
}

ColonnaComune::ColonnaComune() = default;

ColonnaComune::ColonnaComune(const char *nome, TipoColonna tipo, PosizioneMembro p, int larghezza)
    : posizione(p)
{
    def.nome = QString::fromLatin1(nome);
    def.tipo = tipo;
    def.larghezza = larghezza;
}

ColonnaComune::ColonnaComune(const ColonnaComune &altra) = default;
ColonnaComune::ColonnaComune(ColonnaComune &&altra) noexcept = default;
ColonnaComune &ColonnaComune::operator=(const ColonnaComune &altra) = default;
ColonnaComune &ColonnaComune::operator=(ColonnaComune &&altra) noexcept = default;
ColonnaComune::~ColonnaComune() = default;

Valore ValoreMembro(const void *r, const ColonnaComune &c)
{
    const PosizioneMembro p = c.posizione;
    switch (p.genere) {
    case GenereMembro::Testo:
        return Valore(MembroIn<QString>(r, p));
    case GenereMembro::Intero: {
        // An int member serves both plain numbers and codes. A Codice column must have its
        // converters set, since they are called directly.
        const int v = MembroIn<int>(r, p);
        return c.def.tipo == TipoColonna::Codice ? Valore(c.def.codice.scrivi(v)) : Valore(v);
    }
    case GenereMembro::Intero64:
        return Valore(MembroIn<qint64>(r, p));
    case GenereMembro::Reale:
        return Valore(MembroIn<double>(r, p));
    case GenereMembro::Importo:
        return Valore(MembroIn<Money>(r, p));
    case GenereMembro::Data:
        return Valore(MembroIn<QDate>(r, p));
    case GenereMembro::Momento:
        return Valore(MembroIn<QDateTime>(r, p));
    case GenereMembro::Flag:
        return Valore::Flag(MembroIn<bool>(r, p));
    case GenereMembro::Byte:
        return Valore(MembroIn<QByteArray>(r, p));
    }
    return Valore();
}

// The member's kind decides which type is assigned, the column's type how the value is understood:
// a memo may need decoding and a code its converter.
void LeggiMembro(void *r, const ColonnaComune &c, const Valore &v, Database *db)
{
    const PosizioneMembro p = c.posizione;
    const DefinizioneColonna &d = c.def;
    switch (p.genere) {
    case GenereMembro::Testo:
        MembroIn<QString>(r, p) = d.tipo == TipoColonna::Memo ? TestoMemo(v, db) : v.toString();
        return;
    case GenereMembro::Intero:
        if (d.tipo != TipoColonna::Codice) {
            MembroIn<int>(r, p) = v.toInt();
        } else {
            // With primaLettera a stored " A" is read as a blank, not as A; without it, " A " is
            // trimmed and read as A.
            const QString testo = v.toString();
            MembroIn<int>(r, p) = d.codice.leggi(d.primaLettera ? testo.left(1) : testo.trimmed());
        }
        return;
    case GenereMembro::Intero64:
        MembroIn<qint64>(r, p) = v.toInt64();
        return;
    case GenereMembro::Reale:
        MembroIn<double>(r, p) = v.toDouble();
        return;
    case GenereMembro::Importo:
        MembroIn<Money>(r, p) = v.toMoney();
        return;
    case GenereMembro::Data:
        MembroIn<QDate>(r, p) = v.toDate();
        return;
    case GenereMembro::Momento:
        MembroIn<QDateTime>(r, p) = v.toDateTime();
        return;
    case GenereMembro::Flag:
        MembroIn<bool>(r, p) = v.toFlag();
        return;
    case GenereMembro::Byte:
        MembroIn<QByteArray>(r, p) = v.toBytes();
        return;
    }
}

namespace {

// One position serves both sides, so both records must be of the same class. Assigning through the
// type lets strings and dates copy themselves properly.
template<class T> void copia(void *d, const void *s, PosizioneMembro p) { MembroIn<T>(d, p) = MembroIn<T>(s, p); }

} // namespace

void CopiaMembro(void *d, const void *s, PosizioneMembro p)
{
    switch (p.genere) {
    case GenereMembro::Testo:
        return copia<QString>(d, s, p);
    case GenereMembro::Intero:
        return copia<int>(d, s, p);
    case GenereMembro::Intero64:
        return copia<qint64>(d, s, p);
    case GenereMembro::Reale:
        return copia<double>(d, s, p);
    case GenereMembro::Importo:
        return copia<Money>(d, s, p);
    case GenereMembro::Data:
        return copia<QDate>(d, s, p);
    case GenereMembro::Momento:
        return copia<QDateTime>(d, s, p);
    case GenereMembro::Flag:
        return copia<bool>(d, s, p);
    case GenereMembro::Byte:
        return copia<QByteArray>(d, s, p);
    }
}

// Gives the member as held: a code comes out as its number, not as its stored text, and a class's
// own conversion is not applied.
QVariant VarianteMembro(const void *r, PosizioneMembro p)
{
    switch (p.genere) {
    case GenereMembro::Testo:
        return QVariant(MembroIn<QString>(r, p));
    case GenereMembro::Intero:
        return QVariant(MembroIn<int>(r, p));
    case GenereMembro::Intero64:
        return QVariant(MembroIn<qint64>(r, p));
    case GenereMembro::Reale:
        return QVariant(MembroIn<double>(r, p));
    case GenereMembro::Importo:
        return QVariant(MembroIn<Money>(r, p).ToDouble());
    case GenereMembro::Data:
        return QVariant(MembroIn<QDate>(r, p));
    case GenereMembro::Momento:
        return QVariant(MembroIn<QDateTime>(r, p));
    case GenereMembro::Flag:
        return QVariant(MembroIn<bool>(r, p));
    case GenereMembro::Byte:
        return QVariant(MembroIn<QByteArray>(r, p));
    }
    return QVariant();
}

void ImpostaVarianteMembro(void *r, const ColonnaComune &c, const QVariant &valore)
{
    const PosizioneMembro p = c.posizione;
    switch (p.genere) {
    case GenereMembro::Testo:
        // Only a Testo column is cut to its width; a memo, also held in a QString, is kept whole.
        MembroIn<QString>(r, p) = c.def.tipo == TipoColonna::Testo ? TagliaTesto(valore.toString(), c.def.larghezza)
                                                                   : valore.toString();
        return;
    case GenereMembro::Intero:
        MembroIn<int>(r, p) = valore.toInt();
        return;
    case GenereMembro::Intero64:
        MembroIn<qint64>(r, p) = valore.toLongLong();
        return;
    case GenereMembro::Reale:
        MembroIn<double>(r, p) = valore.toDouble();
        return;
    case GenereMembro::Importo:
        MembroIn<Money>(r, p) = Money::FromDoubleRounded(valore.toDouble());
        return;
    case GenereMembro::Data:
        MembroIn<QDate>(r, p) = valore.toDate();
        return;
    case GenereMembro::Momento:
        MembroIn<QDateTime>(r, p) = valore.toDateTime();
        return;
    case GenereMembro::Flag:
        MembroIn<bool>(r, p) = valore.toBool();
        return;
    case GenereMembro::Byte:
        MembroIn<QByteArray>(r, p) = valore.toByteArray();
        return;
    }
}

TabellaComune::TabellaComune(ScriviConvertita scrivi, LeggiConvertita leggi)
    : m_scriviConvertita(scrivi)
    , m_leggiConvertita(leggi)
{ }

TabellaComune::~TabellaComune() = default;

// Called once by the class's table, since names and keys are appended. The pointers lead into that
// table's own vector, which must not grow or move afterwards.
void TabellaComune::Indicizza(std::vector<const ColonnaComune *> colonne)
{
    m_colonne = std::move(colonne);
    m_nomi.reserve(m_colonne.size());
    for (size_t i = 0; i < m_colonne.size(); ++i) {
        const DefinizioneColonna &d = m_colonne[i]->def;
        m_nomi.push_back(d.nome);
        if (d.successiva)
            m_conSuccessive = true;
        if (d.chiave)
            m_chiavi.push_back(i);
    }
}

// The match is exact, case included; an unknown name gives nullptr.
const ColonnaComune *TabellaComune::TrovaComune(const QString &nome) const
{
    for (const ColonnaComune *c : m_colonne)
        if (c->def.nome == nome)
            return c;
    return nullptr;
}

void TabellaComune::ScriviColonne(TMyRecord &record, const void *r, bool mantieniChiave) const
{
    QSet<QString> presenti;
    // The catalogue is read at each call, but only for tables that declare later columns; the
    // record then needs a database.
    if (m_conSuccessive)
        presenti = ColonneTabella(*record.GetDatabase(), record.GetTabella());
    record.RiservaValori(m_colonne.size());
    for (const ColonnaComune *c : m_colonne) {
        const DefinizioneColonna &d = c->def;
        if (d.soloLettura || (d.successiva && !presenti.contains(d.nome)))
            continue;
        Valore v = ValoreIn(r, *c);
        // The record decides from its state and mantieniChiave what a numbered key is written as,
        // so the member's value may not be the one stored.
        if (d.numerata)
            v = record.ValoreChiavePerStato(v, mantieniChiave);
        record.AggiungiValore(d.nome, std::move(v));
    }
}

void TabellaComune::DichiaraChiavi(TMyRecord &record, const void *r) const
{
    if (record.GetChiavi().empty()) {
        // A new record (every loaded row makes one): the table's keys, each once.
        TMyRecord::ListaCampi chiavi;
        chiavi.reserve(m_chiavi.size());
        for (size_t i : m_chiavi)
            chiavi.push_back({m_colonne[i]->def.nome, ValoreIn(r, *m_colonne[i])});
        record.AggiungiChiaviNuove(std::move(chiavi));
        return;
    }
    for (size_t i : m_chiavi)
        record.ImpostaChiave(m_colonne[i]->def.nome, ValoreIn(r, *m_colonne[i]));
}

void TabellaComune::LeggiRiga(void *r, const Riga &riga, Database *db) const
{
    // The columns' positions in the result are found at its first row, not by name at every row.
    const std::span<const int> posizioni = riga.Posizioni(this, m_nomi);
    // Names were indexed in the order of the columns, so position i belongs to column i.
    for (size_t i = 0; i < m_colonne.size(); ++i) {
        const int k = posizioni.empty() ? -1 : posizioni[i];
        // A later column missing from the row leaves its member as it was. Another missing column
        // goes on with -1 and is read as null, which resets the member.
        if (k < 0 && m_colonne[i]->def.successiva)
            continue;
        LeggiIn(r, *m_colonne[i], riga.CampoIn(k), db);
    }
}

// Members are copied as held, read-only and converted columns included, without passing through
// their stored form.
void TabellaComune::CopiaMembri(void *destinazione, const void *sorgente) const
{
    for (const ColonnaComune *c : m_colonne)
        CopiaMembro(destinazione, sorgente, c->posizione);
}

void TabellaComune::LeggiNumerate(void *r, const TMyRecord::ListaCampi &righe) const
{
    for (const ColonnaComune *c : m_colonne) {
        if (!c->def.numerata)
            continue;
        // Lines are matched by name; if a name came twice, the last would win.
        for (const auto &k : righe)
            if (k.nome == c->def.nome)
                LeggiIn(r, *c, k.valore, nullptr);
    }
}

void TabellaComune::LeggiChiaveGenerata(void *r, qint64 chiave) const
{
    for (const ColonnaComune *c : m_colonne)
        if (c->def.numerata)
            return LeggiIn(r, *c, Valore(chiave), nullptr);
}

void TabellaComune::LeggiIniziali(void *r) const
{
    for (const ColonnaComune *c : m_colonne)
        if (!c->iniziale.isNull())
            LeggiIn(r, *c, c->iniziale, nullptr);
}

} // namespace vorkan::core
