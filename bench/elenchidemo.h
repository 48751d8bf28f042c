/*
 * Holds compile-time tables of UTF-16 literals, with no functions and no mutable state, so nothing
 * has to be set up before reading them. The people and address tables are flat and independent of
 * each other. The company side is a tree: a SettoreDemo owns four RepartoDemo, each owning two
 * MansioneDemo, so walking down from a sector yields job roles that fit it, each with its visit
 * interval. The pointers refer to string literals, which live as long as the program and are never
 * freed.
 */
#pragma once

// The small lists a generated practice is drawn from: names, streets, the towns of the
// companies' seats, the practice's doctors and the kinds of company with their
// departments and job roles.

#include <array>

namespace vorkan::bench::demo {

// The array's type and length are deduced: each literal decays to const char16_t *, so names of
// different lengths can share one array and adding an entry changes size() by itself. There are 30
// entries here.
inline constexpr std::array NomiMaschili = {
    u"Marco",    u"Luca",   u"Giuseppe", u"Andrea",  u"Francesco", u"Alessandro", u"Giovanni", u"Matteo",
    u"Stefano",  u"Davide", u"Paolo",    u"Simone",  u"Roberto",   u"Antonio",    u"Fabio",    u"Lorenzo",
    u"Massimo",  u"Enrico", u"Claudio",  u"Michele", u"Salvatore", u"Vincenzo",   u"Riccardo", u"Gabriele",
    u"Emanuele", u"Nicola", u"Daniele",  u"Pietro",  u"Federico",  u"Alberto",
};

// Kept apart from the male names so that a first name can agree with the person's sex. With 30
// names in each list and 60 surnames there are 3,600 combinations, so a larger population drawn
// from them must contain namesakes.
inline constexpr std::array NomiFemminili = {
    u"Giulia",    u"Francesca", u"Chiara",  u"Sara",     u"Laura",    u"Valentina", u"Elena",   u"Federica",
    u"Silvia",    u"Martina",   u"Anna",    u"Paola",    u"Roberta",  u"Alessia",   u"Elisa",   u"Monica",
    u"Simona",    u"Cristina",  u"Barbara", u"Serena",   u"Ilaria",   u"Daniela",   u"Manuela", u"Veronica",
    u"Antonella", u"Claudia",   u"Marta",   u"Beatrice", u"Giovanna", u"Lucia",
};

// Some entries hold a space or an apostrophe, as real surnames do. Cutting "De Luca Marco" at the
// first space would give "De" as the surname, and "D'Angelo" pasted into an SQL literal needs its
// apostrophe doubled.
inline constexpr std::array Cognomi = {
    u"Rossi",      u"Russo",     u"Ferrari",  u"Esposito", u"Bianchi",    u"Romano",    u"Colombo",    u"Ricci",
    u"Marino",     u"Greco",     u"Bruno",    u"Gallo",    u"Conti",      u"De Luca",   u"Mancini",    u"Costa",
    u"Giordano",   u"Rizzo",     u"Lombardi", u"Moretti",  u"Barbieri",   u"Fontana",   u"Santoro",    u"Mariani",
    u"Rinaldi",    u"Caruso",    u"Ferrara",  u"Galli",    u"Martini",    u"Leone",     u"Longo",      u"Gentile",
    u"Martinelli", u"Vitale",    u"Lombardo", u"Serra",    u"Coppola",    u"De Santis", u"D'Angelo",   u"Marchetti",
    u"Parisi",     u"Villa",     u"Conte",    u"Ferraro",  u"Ferri",      u"Fabbri",    u"Bianco",     u"Marini",
    u"Grasso",     u"Valentini", u"Messina",  u"Sala",     u"De Angelis", u"Gatti",     u"Pellegrini", u"Palumbo",
    u"Sanna",      u"Farina",    u"Rizzi",    u"Monti",
};

// Each entry includes its own street word (Via, Corso, Viale, Piazza), so none should be put in
// front, and carries no house number.
inline constexpr std::array Vie = {
    u"Via Roma",      u"Via Garibaldi",     u"Via Mazzini",
    u"Corso Italia",  u"Via Verdi",         u"Via Cavour",
    u"Via Dante",     u"Via XX Settembre",  u"Viale della Repubblica",
    u"Via Matteotti", u"Via Marconi",       u"Via dei Mille",
    u"Via Manzoni",   u"Via San Francesco", u"Via Vittorio Veneto",
    u"Via Gramsci",   u"Via Leopardi",      u"Piazza Duomo",
    u"Via Milano",    u"Via Torino",
};

// Towns of the companies' seats, as the municipalities list names them.
inline constexpr std::array CittaSedi = {
    u"MILANO",  u"TORINO",  u"BOLOGNA", u"FIRENZE", u"ROMA",    u"NAPOLI", u"BARI",     u"PADOVA",  u"VERONA",
    u"BRESCIA", u"BERGAMO", u"PARMA",   u"GENOVA",  u"PERUGIA", u"ANCONA", u"CAGLIARI", u"PALERMO", u"TRENTO",
};

inline constexpr std::array FormeGiuridiche = {u"S.r.l.", u"S.p.A.", u"S.n.c.", u"S.a.s."};

// The full name is stored beside its two parts and nothing derives one from the other, so a change
// to either must be made in both: "Marco Bellini" is nomeProprio, a space, then cognome.
struct DottoreDemo {
    const char16_t *nome; // NOM_DOT, the name the doctor slots and FIRMA hold, untitled: the prints add it
    const char16_t *cognome;
    const char16_t *nomeProprio;
    const char16_t *sesso; // "M" or "F"
    // Not limited to CittaSedi: MODENA appears here but not in that list.
    const char16_t *comuneNascita;
};
// Ferri and Greco are also in Cognomi, and Laura and Paolo among the first names, so a generated
// employee can bear a doctor's full name. A name alone does not tell the two apart.
inline constexpr std::array Dottori = {
    DottoreDemo{u"Marco Bellini", u"Bellini", u"Marco", u"M", u"BOLOGNA"},
    DottoreDemo{u"Laura Ferri", u"Ferri", u"Laura", u"F", u"MODENA"},
    DottoreDemo{u"Paolo Greco", u"Greco", u"Paolo", u"M", u"BARI"},
};
// One text shared by the three doctors, hence a single constant and not a field of DottoreDemo.
inline constexpr auto SpecializzazioneDottori = u"Specialista in Medicina del Lavoro";

// A job role with the months between its medical visits (a periodicity of the list).
struct MansioneDemo {
    const char16_t *descrizione;
    // The values used below are 6, 12, 24 and 60, so a visit in November 2025 for a role with 24
    // falls due again in November 2027.
    int mesi;
};
struct RepartoDemo {
    const char16_t *nome;
    // Exactly two roles. A third would not compile, but a single one would: the other slot would
    // be filled with a null descrizione and 0 months, so both must be written out.
    std::array<MansioneDemo, 2> mansioni;
};
// A kind of company: its activity word, its ATECO subcategory and its departments.
struct SettoreDemo {
    const char16_t *attivita;
    // Text, not a number: the dots separate three pairs of digits and the trailing zeros count, as
    // in "41.20.00".
    const char16_t *ateco;
    const char16_t *descrizioneAteco;
    // As with the roles, an omitted department compiles and leaves null names, so each sector must
    // list four.
    std::array<RepartoDemo, 4> reparti;
};

// Roles that recur across departments are named once, which keeps their description and interval
// the same everywhere. They have to be declared before Settori, whose constant initialiser copies
// them. This one appears in each of the eight sectors.
inline constexpr MansioneDemo kImpiegato{u"IMPIEGATO AMMINISTRATIVO", 60};
inline constexpr MansioneDemo kMagazziniere{u"MAGAZZINIERE", 24};
inline constexpr MansioneDemo kCarrellista{u"CARRELLISTA", 12};
inline constexpr MansioneDemo kAutista{u"AUTISTA", 12};
inline constexpr MansioneDemo kManutentore{u"MANUTENTORE", 12};

// The braces follow the nesting: std::array wraps a plain array, so a list of departments or roles
// opens with two braces, and a third starts its first element. A named role such as kAutista is
// already a MansioneDemo and needs no braces of its own. Descriptions are not unique: "ADDETTO
// ALLE PULIZIE" is in two departments of one sector and again in another, and Panifici lists
// kImpiegato twice in one department. Where a description repeats, its months must stay equal, as
// they do now.
inline constexpr std::array Settori = {
    SettoreDemo{u"Costruzioni",
                u"41.20.00",
                u"COSTRUZIONE DI EDIFICI RESIDENZIALI E NON RESIDENZIALI",
                {{{u"Cantiere", {{{u"MURATORE", 12}, {u"CARPENTIERE", 12}}}},
                  {u"Movimento terra", {{{u"GRUISTA", 12}, {u"ESCAVATORISTA", 12}}}},
                  {u"Magazzino", {{kMagazziniere, kAutista}}},
                  {u"Uffici", {{kImpiegato, {u"GEOMETRA", 24}}}}}}},
    SettoreDemo{u"Meccanica",
                u"25.62.00",
                u"LAVORI DI MECCANICA GENERALE",
                {{{u"Produzione", {{{u"TORNITORE", 12}, {u"FRESATORE", 12}}}},
                  {u"Saldatura", {{{u"SALDATORE", 12}, {u"ADDETTO ALLA VERNICIATURA", 12}}}},
                  {u"Magazzino", {{kMagazziniere, kCarrellista}}},
                  {u"Uffici", {{kImpiegato, {u"IMPIEGATO TECNICO", 60}}}}}}},
    SettoreDemo{u"Panifici",
                u"10.71.10",
                u"PRODUZIONE DI PRODOTTI DI PANETTERIA FRESCHI",
                {{{u"Laboratorio", {{{u"PANETTIERE", 12}, {u"PASTICCERE", 12}}}},
                  {u"Punto vendita", {{{u"ADDETTO ALLE VENDITE", 24}, {u"CASSIERE", 24}}}},
                  {u"Consegne", {{kAutista, kMagazziniere}}},
                  {u"Amministrazione", {{kImpiegato, kImpiegato}}}}}},
    SettoreDemo{u"Trasporti",
                u"49.41.00",
                u"TRASPORTO DI MERCI SU STRADA",
                {{{u"Autoparco", {{kAutista, {u"AUTISTA MEZZI PESANTI", 12}}}},
                  {u"Officina", {{{u"MECCANICO", 12}, {u"ELETTRAUTO", 12}}}},
                  {u"Piattaforma", {{kCarrellista, kMagazziniere}}},
                  {u"Uffici", {{kImpiegato, {u"LOGISTICO", 60}}}}}}},
    SettoreDemo{u"Servizi",
                u"81.21.00",
                u"PULIZIA GENERALE (NON SPECIALIZZATA) DI EDIFICI",
                {{{u"Squadra uffici", {{{u"ADDETTO ALLE PULIZIE", 24}, {u"CAPOSQUADRA", 24}}}},
                  {u"Squadra industria", {{{u"ADDETTO ALLE PULIZIE", 24}, {u"OPERATORE MACCHINE LAVASCIUGA", 12}}}},
                  {u"Squadra sanitaria", {{{u"ADDETTO ALLA SANIFICAZIONE", 12}, {u"CAPOSQUADRA", 24}}}},
                  {u"Coordinamento", {{kImpiegato, kAutista}}}}}},
    SettoreDemo{u"Ristorazione",
                u"56.10.11",
                u"RISTORAZIONE CON SOMMINISTRAZIONE",
                {{{u"Cucina", {{{u"CUOCO", 12}, {u"AIUTO CUOCO", 12}}}},
                  {u"Sala", {{{u"CAMERIERE", 24}, {u"BARISTA", 24}}}},
                  {u"Lavaggio", {{{u"LAVAPIATTI", 24}, {u"ADDETTO ALLE PULIZIE", 24}}}},
                  {u"Amministrazione", {{kImpiegato, kMagazziniere}}}}}},
    SettoreDemo{u"Informatica",
                u"62.01.00",
                u"PRODUZIONE DI SOFTWARE NON CONNESSO ALL'EDIZIONE",
                {{{u"Sviluppo", {{{u"PROGRAMMATORE", 60}, {u"ANALISTA", 60}}}},
                  {u"Assistenza", {{{u"TECNICO INFORMATICO", 24}, {u"OPERATORE HELP DESK", 60}}}},
                  {u"Commerciale", {{{u"AGENTE DI COMMERCIO", 60}, kAutista}}},
                  {u"Amministrazione", {{kImpiegato, kImpiegato}}}}}},
    SettoreDemo{u"Logistica",
                u"52.10.20",
                u"MAGAZZINI FRIGORIFERI PER CONTO TERZI",
                {{{u"Celle frigorifere", {{{u"ADDETTO CELLE FRIGORIFERE", 6}, kCarrellista}}},
                  {u"Banchina", {{kCarrellista, kMagazziniere}}},
                  {u"Manutenzione", {{kManutentore, {u"ELETTRICISTA", 12}}}},
                  {u"Uffici", {{kImpiegato, {u"LOGISTICO", 60}}}}}}},
};

// Notes of the fitness judgements with prescriptions or limitations.
inline constexpr std::array NotePrescrizioni = {
    u"Uso costante dei dispositivi di protezione dell'udito.",
    u"Uso di occhiali correttivi durante il lavoro.",
    u"Pause di 15 minuti ogni 2 ore di lavoro al videoterminale.",
};
// Separate from the prescriptions because these exclude a task or a load, while those set a
// condition for doing the work. The two lists are sized independently, so an index valid for one
// need not stay valid for the other.
inline constexpr std::array NoteLimitazioni = {
    u"Evitare la movimentazione manuale di carichi superiori a 15 kg.",
    u"Evitare il lavoro in quota.",
    u"Evitare il lavoro notturno.",
};

} // namespace vorkan::bench::demo
