// Package models holds the table configurations of the application. mivet writes one file
// here per table; this file declares the types those files fill in.
package models

// FieldStruct describes one column of a table's list view.
type FieldStruct struct {
	Field string
	Head  string
}

// FormStruct describes one input of a table's form.
type FormStruct struct {
	Field string
	Head  string
}

// InfoConfig configures the list view of a table.
type InfoConfig struct {
	FieldList   []FieldStruct
	Table       string
	Title       string
	Description string
}

// FormConfig configures the form of a table.
type FormConfig struct {
	FormList    []FormStruct
	Table       string
	Title       string
	Description string
}

// GlobalTable is the whole configuration of one table.
type GlobalTable struct {
	Info InfoConfig
	Form FormConfig
}
