<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.0" name="map_monster" tilewidth="100" tileheight="100" tilecount="15" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <terraintypes>
  <terrain name="3001" tile="3001"/>
  <terrain name="3002" tile="3002"/>
  <terrain name="3003" tile="3003"/>
  <terrain name="3004" tile="3004"/>
  <terrain name="8002" tile="8002"/>
  <terrain name="8003" tile="8003"/>
  <terrain name="8004" tile="8004"/>
  <terrain name="8005" tile="8005"/>
 <terrain name="3041" tile="3041"/>
 <terrain name="3042" tile="3042"/>
 <terrain name="3052" tile="3052"/>
 <terrain name="3057" tile="3057"/>
 <terrain name="3063" tile="3063"/>
 <terrain name="3088" tile="3088"/>
 <terrain name="3089" tile="3089"/>
 </terraintypes>
 <tile id="3001">
  <image width="64" height="64" source="tiles/map_monster/3001.png"/>
 </tile>
 <tile id="3002">
  <image width="64" height="64" source="tiles/map_monster/3002.png"/>
 </tile>
 <tile id="3003">
  <image width="64" height="64" source="tiles/map_monster/3003.png"/>
 </tile>
 <tile id="3004">
  <image width="64" height="64" source="tiles/map_monster/3004.png"/>
 </tile>
 <tile id="8002">
  <image width="64" height="64" source="tiles/map_monster/8002.png"/>
 </tile>
 <tile id="8003">
  <image width="64" height="64" source="tiles/map_monster/8003.png"/>
 </tile>
 <tile id="8004">
  <image width="64" height="64" source="tiles/map_monster/8004.png"/>
 </tile>
 <tile id="8005">
  <image width="64" height="64" source="tiles/map_monster/8005.png"/>
 </tile>
 <tile id="3041">
  <image width="64" height="64" source="tiles/map_monster/3041.png"/>
 </tile>
 <tile id="3042">
  <image width="64" height="64" source="tiles/map_monster/3042.png"/>
 </tile>
 <tile id="3052">
  <image width="64" height="64" source="tiles/map_monster/3052.png"/>
 </tile>
 <tile id="3057">
  <image width="64" height="64" source="tiles/map_monster/3057.png"/>
 </tile>
 <tile id="3063">
  <image width="64" height="64" source="tiles/map_monster/3063.png"/>
 </tile>
 <tile id="3088">
  <image width="64" height="64" source="tiles/map_monster/3088.png"/>
 </tile>
 <tile id="3089">
  <image width="64" height="64" source="tiles/map_monster/3089.png"/>
 </tile>
</tileset>
