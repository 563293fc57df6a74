// A minimal application whose models package mivet writes into.
package main

import (
	"fmt"

	"app/models"
)

func main() {
	fmt.Printf("%+v\n", models.GlobalTable{})
}
