#pragma once

// The DxLink database of the tests, for a SQLite "Scans.db".

namespace vorkan::test {

// The tables of DxLink's database that the program reads and writes, with its results
// and one user.
inline const char *const kSchemaDxLink = R"SQL(
CREATE TABLE scans (ScanID INTEGER PRIMARY KEY, DonorID TEXT, DonorGivenName TEXT, DonorFamilyName TEXT,
  DonorBirthDate TEXT, DonorGender TEXT, DonorContactInfo TEXT, TestLocName TEXT, TestLocAddress TEXT,
  PackageType TEXT, LotID TEXT, PackageID TEXT, ExpirationDate TEXT, UserID INTEGER, UserRealName TEXT,
  UserTitle TEXT, UserOrganizationName TEXT, UserOrganizationAddress TEXT, SampleTime TEXT, SampleTime2 TEXT,
  Comments TEXT, OverallResult INTEGER, Image TEXT, Image2 TEXT, SavedToHL7 TEXT, FillerOrderNumber TEXT);
CREATE TABLE results (Result INTEGER, ResultName TEXT);
CREATE TABLE scan_lines (ScanID INTEGER, LineName TEXT, LineResult INTEGER);
CREATE TABLE users (UserID INTEGER, UserName TEXT);
CREATE TABLE metainfo (SchemaVersion TEXT, Language TEXT, Edition TEXT);
CREATE TABLE scan_adulteration (ScanID INTEGER, Name TEXT);
INSERT INTO results VALUES (1, 'Negativo'), (2, 'NEG'), (3, 'Positivo'), (4, 'Invalido');
INSERT INTO users VALUES (7, 'Amministratore');
)SQL";

} // namespace vorkan::test
